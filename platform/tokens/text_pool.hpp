// Owns the text that is put together during one expansion: made-up names and error messages.
// A text stays where it is until the pool ends.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace platform {

class TextPool {
 public:
  std::string_view concat(std::initializer_list<std::string_view> pieces);

 private:
  std::vector<std::vector<char>> texts_;
};

}  // namespace platform

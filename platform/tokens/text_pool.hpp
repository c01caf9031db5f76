// Owns the text that is put together during one expansion: made-up names and error messages.
// A text stays where it is until the pool ends.
#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {

class TextPool {
 public:
  TextPool() = default;
  TextPool(TextPool&& other) noexcept : newest_(other.newest_) { other.newest_ = nullptr; }
  ~TextPool();

  std::string_view concat(std::initializer_list<std::string_view> pieces);

 private:
  // The head of one allocation. Its text follows it.
  struct Entry {
    Entry* previous;
  };

  Entry* newest_ = nullptr;
};

}  // namespace platform

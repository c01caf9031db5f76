#include "platform/tokens/text_pool.hpp"

namespace platform {

std::string_view TextPool::concat(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();

  char* const text = texts_.emplace_back(size).data();
  char* rest = text;
  for (const std::string_view piece : pieces) rest += piece.copy(rest, piece.size());
  return {text, size};
}

}  // namespace platform

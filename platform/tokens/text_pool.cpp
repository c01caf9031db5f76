#include "platform/tokens/text_pool.hpp"

#include <new>

namespace platform {

TextPool::~TextPool() {
  while (Entry* const entry = newest_) {
    newest_ = entry->previous;
    ::operator delete(entry);
  }
}

std::string_view TextPool::concat(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();

  newest_ = new (::operator new(sizeof(Entry) + size)) Entry{newest_};
  char* const text = reinterpret_cast<char*>(newest_ + 1);
  char* rest = text;
  for (const std::string_view piece : pieces) rest += piece.copy(rest, piece.size());
  return {text, size};
}

}  // namespace platform

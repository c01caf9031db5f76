#include "platform/tokens/token_stream.hpp"

namespace platform {

void TokenStream::push(Token token) {
  const auto index = static_cast<std::uint32_t>(tokens_.size());
  if (token.kind == TokenKind::Open) {
    token.extent = innermost_open_;
    innermost_open_ = index;
  } else if (token.kind == TokenKind::Close) {
    const std::uint32_t open = innermost_open_;
    innermost_open_ = tokens_[open].extent;
    tokens_[open].extent = index - open;
  }
  tokens_.push_back(token);
}

void TokenStream::append(TokenRange trees) {
  tokens_.insert(tokens_.end(), trees.begin(), trees.end());
}

void TokenStream::truncate(std::size_t size) {
  while (tokens_.size() > size) tokens_.pop_back();
}

void TokenStream::reserve(std::size_t size) { tokens_.reserve(size); }

}  // namespace platform

#include "platform/tokens/token_stream.hpp"

namespace platform {

Token& TokenStream::push(const Token& token) {
  return track_groups(tokens_.emplace_back() = token);
}

Token& TokenStream::push(TokenKind kind, std::string_view text, Span span) {
  Token& token = tokens_.emplace_back();
  token.kind = kind;
  token.text = text;
  token.span = span;
  return track_groups(token);
}

Token& TokenStream::track_groups(Token& last) {
  const auto index = static_cast<std::uint32_t>(size() - 1);
  if (last.kind == TokenKind::Open) {
    last.extent = innermost_open_;
    innermost_open_ = index;
  } else if (last.kind == TokenKind::Close) {
    const std::uint32_t open = innermost_open_;
    innermost_open_ = tokens_[open].extent;
    tokens_[open].extent = index - open;
  }
  return last;
}

void TokenStream::append(TokenRange trees) {
  tokens_.insert(tokens_.end(), trees.begin(), trees.end());
}

void TokenStream::truncate(std::size_t size) {
  while (tokens_.size() > size) tokens_.pop_back();
}

void TokenStream::make_room(std::size_t count) {
  if (size() + count > tokens_.capacity()) tokens_.reserve(2 * size() + count);
}

}  // namespace platform

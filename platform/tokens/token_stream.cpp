#include "platform/tokens/token_stream.hpp"

namespace platform {

Token& TokenStream::push(const Token& token) { return track_groups(tokens_.push(token)); }

Token& TokenStream::push(TokenKind kind, std::string_view text, Span span) {
  return track_groups(tokens_.push(text, span, kind));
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

void TokenStream::append(TokenRange trees) { tokens_.append(trees.first, trees.size()); }

}  // namespace platform

// A growing sequence of token trees. Every closed group in it knows its extent.
#pragma once

#include "platform/tokens/list.hpp"
#include "platform/tokens/token.hpp"

namespace platform {

class TokenStream {
 public:
  // Each returns the new token. A Close ends the innermost open group, and there must be one.
  Token& push(const Token& token);
  Token& push(TokenKind kind, std::string_view text, Span span);
  // `trees` must hold whole groups only.
  void append(TokenRange trees);
  // Goes back to an earlier size. Groups opened since then must have been closed.
  void truncate(std::size_t size) { tokens_.truncate(size); }
  void make_room(std::size_t count) { tokens_.make_room(count); }

  std::size_t size() const { return tokens_.size(); }
  TokenRange tokens() const { return {tokens_.begin(), tokens_.end()}; }

 private:
  Token& track_groups(Token& last);

  List<Token> tokens_;
  // The top of a stack of indices that runs through the `extent` of the groups still open.
  std::uint32_t innermost_open_ = 0;
};

}  // namespace platform

// A growing sequence of token trees. Every closed group in it knows its extent.
#pragma once

#include <vector>

#include "platform/tokens/token.hpp"

namespace platform {

class TokenStream {
 public:
  // A Close token ends the innermost open group, and there must be one.
  void push(Token token);
  // `trees` must hold whole groups only.
  void append(TokenRange trees);
  // Goes back to an earlier size. Groups opened since then must have been closed.
  void truncate(std::size_t size);
  void reserve(std::size_t size);

  std::size_t size() const { return tokens_.size(); }
  TokenRange tokens() const { return {tokens_.data(), tokens_.data() + tokens_.size()}; }

 private:
  std::vector<Token> tokens_;
  // The top of a stack of indices that runs through the `extent` of the groups still open.
  std::uint32_t innermost_open_ = 0;
};

}  // namespace platform

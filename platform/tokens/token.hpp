// Token trees, laid out flat: a group is an Open token, its content, and a Close token.
//
// A token never owns its text, which lies in the input, in a string literal or in a TextPool.
// All three outlive every token of an expansion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/tokens/span.hpp"

namespace platform {

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Open, Close };

struct Token {
  // Ident: as displayed, with `r#` if raw. Punct, Open, Close: the character, or nothing for a
  // group without delimiters. Literal: the value of a generated string; the input's are opaque.
  std::string_view text;
  Span span;
  TokenKind kind = TokenKind::Ident;
  bool joint = false;        // Punct: touches the token after it.
  bool original = false;     // Ident, Literal: the compiler's own object, found by `span`.
  std::uint32_t extent = 0;  // Open: the distance to its Close, kept by TokenStream.
};
static_assert(sizeof(Token) <= 32, "tokens are copied in bulk, once per level of quotation");

// A view of consecutive tokens.
struct TokenRange {
  const Token* first = nullptr;
  const Token* last = nullptr;

  const Token* begin() const { return first; }
  const Token* end() const { return last; }
  std::size_t size() const { return static_cast<std::size_t>(last - first); }

  // What stands between the delimiters, when this range is one group.
  TokenRange content() const { return {first + 1, last - 1}; }
};

}  // namespace platform

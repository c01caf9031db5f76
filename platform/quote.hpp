// Quasi-quotation: builds tokens from Rust source text with holes.
//
//     quote("<$0 as Default>::default()", type)
//
// A hole is `$` and one digit, and takes the `tokens()` of that argument as they are. The
// pattern's own tokens get the call-site span, and are joined only inside one operator or
// lifetime. A pattern is a string literal of ASCII words, punctuation and balanced delimiters.
#pragma once

#include <initializer_list>

#include "platform/tokens/token_stream.hpp"

namespace platform {

// Appends the tokens of `pattern` to `out`, which must not be one of the `arguments`.
void append_pattern(TokenStream& out, const char* pattern,
                    std::initializer_list<TokenRange> arguments);

// An argument's `tokens()` may be a view or a new stream.
inline TokenRange view_of(TokenRange tokens) { return tokens; }
inline TokenRange view_of(const TokenStream& stream) { return stream.tokens(); }

template <class... Arguments>
void append_quote(TokenStream& out, const char* pattern, const Arguments&... arguments) {
  append_pattern(out, pattern, {view_of(arguments.tokens())...});
}

template <class... Arguments>
TokenStream quote(const char* pattern, const Arguments&... arguments) {
  TokenStream out;
  append_quote(out, pattern, arguments...);
  return out;
}

// Interpolates as `a, b, c`.
class CommaList {
 public:
  template <class Element>
  void push(const Element& element) {
    append_quote(tokens_, tokens_.size() == 0 ? "$0" : ", $0", element);
  }

  TokenRange tokens() const { return tokens_.tokens(); }
  // `a, b, c,`
  TokenStream terminated() const { return quote(tokens_.size() == 0 ? "" : "$0,", tokens_); }

 private:
  TokenStream tokens_;
};

template <class Elements>
CommaList comma_separated(const Elements& elements) {
  CommaList list;
  for (const auto& element : elements) list.push(element);
  return list;
}

}  // namespace platform

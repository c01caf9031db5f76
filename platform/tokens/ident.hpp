// Identifiers and lifetimes: values that hold their own tokens.
#pragma once

#include "platform/tokens/token.hpp"

namespace platform {

// Identifiers are told apart by their displayed text, so `r#T` is not `T`.
class Ident {
 public:
  explicit Ident(const Token& token) : token_(token) {}
  // `text` must be an identifier that is not raw.
  Ident(std::string_view text, Span span) : token_{text, span, TokenKind::Ident} {}

  std::string_view text() const { return token_.text; }
  std::string_view text_without_raw_prefix() const;
  Span span() const { return token_.span; }
  TokenRange tokens() const { return {&token_, &token_ + 1}; }

 private:
  Token token_;
};

// An apostrophe joined to an identifier. Labels are lifetimes too.
class LifetimeName {
 public:
  explicit LifetimeName(TokenRange written) : tokens_{written.first[0], written.first[1]} {}
  // `text` must be an apostrophe and an identifier that is not raw.
  LifetimeName(std::string_view text, Span span);

  Ident ident() const { return Ident(tokens_[1]); }
  TokenRange tokens() const { return {tokens_, tokens_ + 2}; }

 private:
  Token tokens_[2];
};

}  // namespace platform

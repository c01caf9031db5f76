// A position in token trees that reads them as the grammar sees them, one lexeme at a time.
//
// A lexeme is a word, a literal, a lifetime, the longest operator that joined characters form, or
// a whole delimited group. A *fragment* is a group without delimiters, which `macro_rules!` puts
// around what it substitutes. The cursor looks through fragments; a rule that has to keep one
// whole asks for it with `at_fragment`.
#pragma once

#include <initializer_list>

#include "platform/tokens/token.hpp"

namespace platform {

class Cursor {
 public:
  explicit Cursor(TokenRange tokens);

  bool at_end() const { return token_ == end_; }
  // Whether the lexeme is this word or operator, or a group with this opening delimiter.
  bool at(const char* text) const;
  bool at_any(std::initializer_list<const char*> texts) const;
  // Whether the lexeme is an operator that starts with `c`, as `>>=` does with `>`.
  bool at_char(char c) const;
  // An identifier token, keyword or not.
  bool at_word() const;
  // A word that can name something in some edition.
  bool at_name() const;
  bool at_literal() const;
  bool at_lifetime() const;
  bool at_group() const;
  bool at_fragment() const { return fragment_ != nullptr; }

  TokenRange lexeme() const { return {token_, token_ + length_}; }
  // The outermost fragment that starts with the lexeme.
  TokenRange fragment() const { return {fragment_, fragment_ + fragment_->extent + 1}; }

  // The cursor after the lexeme.
  Cursor next() const;
  // The cursor after `tokens`, which are the fragment, the lexeme or the start of it.
  Cursor after(TokenRange tokens) const;
  Cursor to_end() const;

 private:
  void skip_fragment_edges();
  void read_punctuation();

  const Token* token_;  // The first token of the lexeme.
  const Token* end_;
  const Token* fragment_ = nullptr;
  std::string_view text_;
  std::uint32_t length_ = 0;
};

}  // namespace platform

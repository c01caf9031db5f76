/*
 * Reads the lexeme at a position once, in the constructor, and caches its text and length for the
 * tests to compare. Advancing builds a new cursor over the remaining tokens. At the end the text
 * is empty and the length 0, so advancing again stays there.
 */
#include "platform/syntax/cursor.hpp"

#include "platform/tokens/lexicon.hpp"

namespace platform {

Cursor::Cursor(TokenRange tokens) : token_(tokens.first), end_(tokens.last) {
  skip_fragment_edges();
  if (at_end()) return;
  text_ = token_->text;
  // The extent is the distance to the Close, so `(a b)` has extent 3 and length 4.
  length_ = at_group() ? token_->extent + 1 : 1;
  if (token_->kind == TokenKind::Punct) read_punctuation();
}

// Fragments that close before any token, such as an empty visibility, count for nothing.
void Cursor::skip_fragment_edges() {
  for (; !at_end(); ++token_) {
    if (token_->kind == TokenKind::Open && token_->text.empty()) {
      // An inner fragment does not replace the outer one, so the outermost is kept.
      if (!at_fragment()) fragment_ = token_;
    } else if (token_->kind == TokenKind::Close) {
      // Other Closes belong to an inner fragment or to one that opened before this range.
      if (at_fragment() && token_ == fragment_ + fragment_->extent) fragment_ = nullptr;
    } else {
      return;
    }
  }
}

void Cursor::read_punctuation() {
  if (text_.front() == '\'') {
    // The text stays `'` for a lifetime, so only the length of 2 tells it from a lone quote.
    if (token_ + 1 != end_ && token_[1].kind == TokenKind::Ident) length_ = 2;
    return;
  }
  if (!token_->joint) return;

  char characters[kLongestOperator];
  std::size_t count = 0;
  // The first character that is not joined still belongs to the operator, as its last.
  for (const Token* token = token_; token != end_ && token->kind == TokenKind::Punct; ++token) {
    characters[count++] = token->text.front();
    if (!token->joint || count == kLongestOperator) break;
  }
  // Returning leaves a length of 1, so `:::` is read as `:` and then `::`.
  const std::string_view joined(characters, count);
  // No Rust has a colon after `::`, but a macro that writes `name:$($type)*` can put one before it.
  if (joined == ":::") return;
  if (const std::string_view compound = leading_compound_operator(joined); !compound.empty()) {
    text_ = compound;
    // One token for each character: `>>=` covers three.
    length_ = static_cast<std::uint32_t>(compound.size());
  }
}

bool Cursor::at(const char* text) const {
  for (const char c : text_) {
    // If `text` is the shorter one, its terminator differs from `c` and stops the loop in time.
    if (c != *text++) return false;
  }
  return *text == '\0';
}

bool Cursor::at_any(std::initializer_list<const char*> texts) const {
  for (const char* text : texts) {
    if (at(text)) return true;
  }
  return false;
}

bool Cursor::at_char(char c) const { return !text_.empty() && text_.front() == c; }

bool Cursor::at_word() const { return !at_end() && token_->kind == TokenKind::Ident; }

bool Cursor::at_name() const {
  return at_word() && !at("$crate") && (!is_keyword(text_) || is_keyword_since_2018(text_));
}

bool Cursor::at_literal() const { return !at_end() && token_->kind == TokenKind::Literal; }

bool Cursor::at_lifetime() const { return at("'") && length_ == 2; }

bool Cursor::at_group() const { return !at_end() && token_->kind == TokenKind::Open; }

Cursor Cursor::next() const { return after(lexeme()); }

// Given only the first token of `>>`, this reads the second `>` as a lexeme of its own.
Cursor Cursor::after(TokenRange tokens) const { return Cursor({tokens.last, end_}); }

Cursor Cursor::to_end() const { return Cursor({end_, end_}); }

}  // namespace platform

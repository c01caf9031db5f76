/*
 * Cuts source text into a flat list of tokens in which every opening delimiter has a closer.
 * Lexer::run takes one token after another from the rest of the text, with size helpers that
 * measure a literal or identifier at its start. Open groups keep their closers on a stack, which
 * run empties at the end. word_or_literal_at uses the same helpers to find a token's text again
 * from its offset.
 */
#include "tests/support/lexer.hpp"

#include <algorithm>
#include <cctype>

namespace support {
namespace {

constexpr std::string_view kPunctuation = "=<>!~+-*/%^&|@.,;:#$?";
constexpr std::string_view kOpening = "([{";
constexpr std::string_view kClosing = ")]}";
constexpr std::string_view kFragmentOpening = "«";
constexpr std::string_view kFragmentClosing = "»";
constexpr std::string_view kDollarCrate = "$crate";

bool starts_with_one_of(std::string_view text, std::string_view characters) {
  return !text.empty() && characters.find(text.front()) != std::string_view::npos;
}

bool starts_with_digit(std::string_view text) { return starts_with_one_of(text, "0123456789"); }

bool starts_word(std::string_view text) {
  // `«` and `»` start with a byte above 0x7F, so they would otherwise pass as letters below.
  if (text.empty() || text.starts_with(kFragmentOpening) || text.starts_with(kFragmentClosing)) {
    return false;
  }
  // std::isalnum is undefined for negative values, which a plain char can have.
  const auto byte = static_cast<unsigned char>(text.front());
  return std::isalnum(byte) != 0 || byte == '_' || byte >= 0x80;
}

std::size_t word_end(std::string_view text, std::size_t from) {
  while (starts_word(text.substr(from))) ++from;
  return from;
}

// Each of these is 0 unless `text` starts with such a token.

std::size_t ident_size(std::string_view text) {
  if (text.starts_with(kDollarCrate)) return kDollarCrate.size();
  if (text.starts_with("r#") && starts_word(text.substr(2))) return word_end(text, 2);
  return word_end(text, 0);
}

std::size_t literal_size(std::string_view text) {
  // An unclosed string runs to the end: for `"ab` the search fails, and min(npos, 2) + 1 gives 3.
  if (text.starts_with('"')) return std::min(text.find('"', 1), text.size() - 1) + 1;
  // `'a'` is a literal, but `'a,` falls through, and its apostrophe and its word become two
  // tokens.
  if (text.size() >= 3 && text[0] == '\'' && text[2] == '\'') return 3;
  if (!starts_with_digit(text)) return 0;
  const std::size_t whole = word_end(text, 0);
  const std::string_view rest = text.substr(whole);
  // `1..2` and `1.x` end after the `1`, while `1.5` takes in the dot and goes on from index 2 to
  // 3.
  if (!rest.starts_with('.') || rest.starts_with("..")) return whole;
  const bool is_member_access = starts_word(rest.substr(1)) && !starts_with_digit(rest.substr(1));
  return is_member_access ? whole : word_end(text, whole + 1);
}

class Lexer {
 public:
  explicit Lexer(std::string_view source) : source_(source) {}

  std::vector<VqToken> run() && {
    while (offset_ < source_.size()) offset_ += token(source_.substr(offset_));
    while (!closers_.empty()) close();
    return std::move(tokens_);
  }

 private:
  // Adds the token that `rest` starts with, and returns its size.
  std::size_t token(std::string_view rest) {
    // Literals go first because a digit also starts a word; identifiers go before punctuation
    // because of `$crate`.
    if (const std::size_t size = literal_size(rest)) return add_text(VqKind::Literal, size);
    if (const std::size_t size = ident_size(rest)) return add_text(VqKind::Ident, size);
    if (rest.starts_with(kFragmentOpening)) {
      open('\0', '\0');
      return kFragmentOpening.size();
    }
    if (rest.starts_with(kFragmentClosing)) {
      close();
      return kFragmentClosing.size();
    }
    const char c = rest.front();
    if (starts_with_one_of(rest, kOpening)) open(c, kClosing[kOpening.find(c)]);
    if (starts_with_one_of(rest, kClosing)) close();
    if (starts_with_one_of(rest, kPunctuation) || c == '\'') {
      // An apostrophe is joined to whatever follows, which keeps a lifetime in one piece.
      add(VqKind::Punct, c).joint = c == '\'' || starts_with_one_of(rest.substr(1), kPunctuation);
    }
    return 1;
  }

  // The reference is good only until the next token is added; open copies from it.
  VqToken& add(VqKind kind, char character) {
    const auto span = static_cast<std::uint32_t>(offset_);
    return tokens_.emplace_back(VqToken{nullptr, 0, 0, span, kind, character, false, false});
  }

  // The derive must do without the text of a literal, which the bridge does not send.
  std::size_t add_text(VqKind kind, std::size_t size) {
    VqToken& token = add(kind, '\0');
    if (kind == VqKind::Ident) {
      token.text = source_.data() + offset_;
      token.text_size = static_cast<std::uint32_t>(size);
    }
    return size;
  }

  void open(char opening, char closing) {
    VqToken closer = add(VqKind::Open, opening);
    closer.kind = VqKind::Close;
    closer.character = closing;
    closers_.push_back(closer);
  }

  void close() {
    if (closers_.empty()) return;
    // The closer was fixed on opening, so `(]` comes out as `(` and `)`.
    tokens_.push_back(closers_.back());
    closers_.pop_back();
  }

  std::string_view source_;
  std::size_t offset_ = 0;
  std::vector<VqToken> tokens_;
  std::vector<VqToken> closers_;
};

}  // namespace

std::vector<VqToken> lex(std::string_view source) { return Lexer(source).run(); }

std::string_view word_or_literal_at(std::string_view source, std::size_t offset) {
  const std::string_view rest = source.substr(offset);
  // Same order as in Lexer::token; otherwise `1.5` would be read as the identifier `1`.
  const std::size_t literal = literal_size(rest);
  return rest.substr(0, literal != 0 ? literal : ident_size(rest));
}

}  // namespace support

/*
 * Turns a pattern into tokens in one pass from left to right. The loop in `append_pattern` hands
 * over what is left, the first character decides which helper appends tokens, and the returned
 * length says how far to advance. Each helper consumes at least one character, so the loop ends.
 */
#include "platform/quote.hpp"

#include "platform/tokens/lexicon.hpp"

namespace platform {
namespace {

bool is_word_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Each of these appends what `rest` starts with, and returns its length.

std::size_t append_word(TokenStream& out, std::string_view rest) {
  // `append_next` has already checked the first character.
  std::size_t length = 1;
  while (length < rest.size() && is_word_character(rest[length])) ++length;
  out.push(TokenKind::Ident, {rest.data(), length}, Span::call_site());
  return length;
}

std::size_t append_character(TokenStream& out, std::string_view rest, TokenKind kind,
                             bool joint = false) {
  out.push(kind, {rest.data(), 1}, Span::call_site()).joint = joint;
  return 1;
}

std::size_t append_operator(TokenStream& out, std::string_view rest) {
  // No compound operator means a single character. `::` becomes two tokens, the first joined to
  // the second and the second to nothing.
  const std::size_t compound = leading_compound_operator(rest).size();
  const std::size_t length = compound == 0 ? 1 : compound;
  for (std::size_t i = 0; i < length; ++i) {
    append_character(out, rest.substr(i), TokenKind::Punct, i + 1 < length);
  }
  return length;
}

std::size_t append_next(TokenStream& out, std::string_view rest, const TokenRange* arguments) {
  switch (rest.front()) {
    case ' ':
    case '\n': return 1;
    // The digit is used as an index unchecked, so it must be below the number of arguments: `$1`
    // needs at least two.
    case '$': out.append(arguments[rest[1] - '0']); return 2;
    case '\'': return append_character(out, rest, TokenKind::Punct, /*joint=*/true);
    case '(':
    case '[':
    case '{': return append_character(out, rest, TokenKind::Open);
    case ')':
    case ']':
    case '}': return append_character(out, rest, TokenKind::Close);
    default:
      return is_word_character(rest.front()) ? append_word(out, rest) : append_operator(out, rest);
  }
}

}  // namespace

void append_pattern(TokenStream& out, const char* pattern,
                    std::initializer_list<TokenRange> arguments) {
  std::string_view rest = pattern;
  // Enough as long as no hole is repeated, since a character gives at most one token. For `$0,`
  // and an argument of three tokens this is 6, and 4 are appended.
  std::size_t estimate = rest.size();
  for (const TokenRange argument : arguments) estimate += argument.size();
  out.make_room(estimate);

  while (!rest.empty()) rest.remove_prefix(append_next(out, rest, arguments.begin()));
}

}  // namespace platform

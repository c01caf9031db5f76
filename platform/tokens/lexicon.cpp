#include "platform/tokens/lexicon.hpp"

namespace platform {
namespace {

// Those of every edition, in alphabetical order.
constexpr std::string_view kLowerCaseKeywords[] = {
    "abstract", "as",     "become",   "box",    "break", "const", "continue", "crate",
    "do",       "else",   "enum",     "extern", "false", "final", "fn",       "for",
    "if",       "impl",   "in",       "let",    "loop",  "macro", "match",    "mod",
    "move",     "mut",    "override", "priv",   "pub",   "ref",   "return",   "self",
    "static",   "struct", "super",    "trait",  "true",  "type",  "typeof",   "unsafe",
    "unsized",  "use",    "virtual",  "where",  "while", "yield"};

// An operator comes before those that are a prefix of it.
constexpr std::string_view kCompoundOperators[] = {
    "::", ">>=", ">>", "=>", "->", "<<=", "<<", "...", "..=", "..", "==", "!=",
    "<=", ">=",  "&&", "||", "+=", "-=",  "*=", "/=",  "%=",  "^=", "&=", "|="};

bool continues_an_operator(char c) {
  return c == ':' || c == '>' || c == '=' || c == '<' || c == '.' || c == '&' || c == '|';
}

}  // namespace

bool is_keyword(std::string_view word) {
  if (word.front() < 'a') return word == "_" || word == "Self";
  for (const std::string_view keyword : kLowerCaseKeywords) {
    if (keyword.front() > word.front()) break;
    if (keyword.front() == word.front() && keyword == word) return true;
  }
  return is_keyword_since_2018(word);
}

bool is_keyword_since_2018(std::string_view word) {
  return word == "async" || word == "await" || word == "dyn" || word == "try";
}

std::string_view leading_compound_operator(std::string_view text) {
  if (text.size() < 2 || !continues_an_operator(text[1])) return {};
  for (const std::string_view candidate : kCompoundOperators) {
    if (candidate[0] == text[0] && text.starts_with(candidate)) return candidate;
  }
  return {};
}

}  // namespace platform

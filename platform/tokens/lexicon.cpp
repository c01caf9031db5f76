#include "platform/tokens/lexicon.hpp"

namespace platform {
namespace {

constexpr std::string_view kKeywordsOfEveryEdition[] = {
    "_",      "abstract", "as",      "become",   "box",     "break", "const", "continue",
    "crate",  "do",       "else",    "enum",     "extern",  "false", "final", "fn",
    "for",    "if",       "impl",    "in",       "let",     "loop",  "macro", "match",
    "mod",    "move",     "mut",     "override", "priv",    "pub",   "ref",   "return",
    "Self",   "self",     "static",  "struct",   "super",   "trait", "true",  "type",
    "typeof", "unsafe",   "unsized", "use",      "virtual", "where", "while", "yield"};

// An operator comes before those that are a prefix of it.
constexpr std::string_view kCompoundOperators[] = {
    "::", ">>=", ">>", "=>", "->", "<<=", "<<", "...", "..=", "..", "==", "!=",
    "<=", ">=",  "&&", "||", "+=", "-=",  "*=", "/=",  "%=",  "^=", "&=", "|="};

}  // namespace

bool is_keyword(std::string_view word) {
  for (const std::string_view keyword : kKeywordsOfEveryEdition) {
    if (word == keyword) return true;
  }
  return is_keyword_since_2018(word);
}

bool is_keyword_since_2018(std::string_view word) {
  return word == "async" || word == "await" || word == "dyn" || word == "try";
}

std::string_view leading_compound_operator(std::string_view text) {
  for (const std::string_view candidate : kCompoundOperators) {
    if (text.starts_with(candidate)) return candidate;
  }
  return {};
}

}  // namespace platform

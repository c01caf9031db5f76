/*
 * Lexes source text, expands it and prints the resulting tokens as one string for tests to
 * compare. Both public functions share show_expansion and differ only in whether spans are added.
 */
#include "tests/support/expand.hpp"

#include <span>

#include "tests/support/lexer.hpp"

namespace support {
namespace {

std::string text_of(const VqToken& token, std::string_view source) {
  switch (token.kind) {
    // The text of an original is looked up in the source by its span.
    case VqKind::Original: return std::string(word_or_literal_at(source, token.span));
    case VqKind::Ident: return {token.text, token.text_size};
    case VqKind::Literal: return '"' + std::string(token.text, token.text_size) + '"';
    default:
      // A delimiter or punctuation mark is its own text; a group without delimiters has none and
      // shows as `«` and `»`.
      if (token.character != '\0') return {token.character};
      return token.kind == VqKind::Open ? "«" : "»";
  }
}

std::string span_of(const VqToken& token) {
  if (token.span == kVqCallSite || token.kind == VqKind::Close) return "";
  return (token.resolves_at_call_site ? "@call:" : "@") + std::to_string(token.span);
}

std::string show_expansion(std::string_view source, bool with_spans) {
  const std::vector<VqToken> input = lex(source);
  const VqExpansion expansion = vq_expand(input.data(), input.size());

  std::string shown;
  if (expansion.failure != nullptr) shown = std::string("failure: ") + expansion.failure;
  // Starts as true so that no blank precedes the first token.
  bool joined = true;
  for (const VqToken& token : std::span(expansion.tokens, expansion.token_count)) {
    if (!joined) shown += ' ';
    shown += text_of(token, source);
    if (with_spans) shown += span_of(token);
    joined = token.joint;
  }
  // `shown` holds copies, so nothing needs the storage any more.
  vq_release(expansion.storage);
  return shown;
}

}  // namespace

std::string expand(std::string_view source) { return show_expansion(source, false); }

std::string expand_with_spans(std::string_view source) { return show_expansion(source, true); }

}  // namespace support

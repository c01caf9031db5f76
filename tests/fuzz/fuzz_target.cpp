// Reads the fuzzer's bytes as source text, expands the token trees, and checks that the result is
// one that the bridge can hand to the compiler.
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "tests/support/lexer.hpp"

namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "does not hold: %s\n", what);
  std::abort();
}

char closer_of(char opening) {
  switch (opening) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    default: return '\0';
  }
}

void check_token(const VqToken& token, std::string_view source) {
  const bool is_generated = token.span == kVqCallSite;
  require(is_generated || token.span < source.size(), "a span is one of the input");
  if (token.kind == VqKind::Original) {
    require(!is_generated && !support::word_or_literal_at(source, token.span).empty(),
            "an original is an identifier or a literal of the input");
  } else if (token.kind == VqKind::Ident) {
    const std::string_view text(token.text, token.text_size);
    require(!text.empty() && text.find_first_of("#$") == std::string_view::npos,
            "a new identifier is one that the compiler will make");
  }
}

void check_output(std::span<const VqToken> output, std::string_view source) {
  require(!output.empty(), "there is output");
  const std::string_view first(output.front().text, output.front().text_size);
  require(first == "impl" || first == ":", "the output is an impl or a compile error");

  std::vector<const VqToken*> open;
  for (const VqToken& token : output) {
    check_token(token, source);
    require(token.kind == VqKind::Open || token.extent == 0, "only an Open has an extent");
    if (token.kind == VqKind::Open) open.push_back(&token);
    if (token.kind != VqKind::Close) continue;
    require(!open.empty() && closer_of(open.back()->character) == token.character,
            "delimiters match");
    require(open.back() + open.back()->extent == &token, "an extent leads to its Close");
    open.pop_back();
  }
  require(open.empty(), "every group is closed");
}

void check_expansion(std::string_view source) {
  const std::vector<VqToken> input = support::lex(source);
  const VqExpansion expansion = vq_expand(input.data(), input.size());
  if (expansion.failure == nullptr) {
    check_output({expansion.tokens, expansion.token_count}, source);
  } else {
    require(std::string_view(expansion.failure).ends_with("union"), "only a union is a failure");
  }
  vq_release(expansion.storage);
}

}  // namespace

// The same text is tried as a definition, as a field's type and as statements, so that a mutation
// need not keep a whole definition intact to get deep into the grammar.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(data, data + size);
  const std::string head = "struct S<'a, #[vornquil(may_borrow)] T>";
  check_expansion(text);
  check_expansion(head + "(" + text + ");");
  check_expansion(head + "([T; {" + text + "}]);");
  return 0;
}

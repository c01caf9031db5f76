/*
 * Recognises Rust patterns, with their alternatives split by `|`. pattern() takes all the
 * alternatives and single_pattern() one of them, and each calls the other or itself for what is
 * nested. After a literal or a path, the next token decides whether a range, macro, binding, tuple
 * or struct follows.
 */
#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

bool at_pattern_head(const Cursor& c) { return at_literal_value(c) || c.at("-") || at_path(c); }

// 1    -1    name    path::<T>
void pattern_head(Parser& p) {
  if (p.at_fragment() && !p.after(p.fragment()).at("::")) return p.whole_fragment(pattern);
  if (at_path(p)) return value_path(p);
  p.eat("-");
  if (!at_literal_value(p)) return p.fail("a pattern");
  p.bump();
}

// ..    ..9    ..=9
bool eat_range_end(Parser& p) {
  if (!p.eat_any({"..", "..=", "..."})) return false;
  // The end may be missing, as in `1..` or the bare `..` of `[a, ..]`.
  if (at_pattern_head(p)) pattern_head(p);
  return true;
}

// name: pattern    0: pattern    ref name    ..
void field_pattern(Parser& p) {
  outer_attributes(p);
  if (p.next().at(":")) {
    p.bump();
    p.bump();
  }
  pattern(p);
}

}  // namespace

// | A | B
void pattern(Parser& p) {
  p.eat("|");
  do {
    single_pattern(p);
  } while (p.eat("|"));
}

// _    &a    (a, b)    [a, ..]    ref mut a @ 1..=9    Some(a)    S { a, .. }    m!(a)
void single_pattern(Parser& p) {
  const Parser::Level level(p);
  if (!p.at_fragment()) {
    if (p.eat("_") || eat_range_end(p)) return;
    // Only one `&` goes at a time, so `&&a` takes two rounds.
    if (p.eat_char('&') || p.eat_any({"ref", "mut"})) return single_pattern(p);
    if (p.at("(")) return p.list("(", pattern);
    if (p.at("[")) return p.list("[", pattern);
  }
  pattern_head(p);
  if (eat_range_end(p) || eat_macro_arguments(p)) return;
  if (p.eat("@")) return single_pattern(p);
  if (p.at("(")) return p.list("(", pattern);
  if (p.at("{")) return p.list("{", field_pattern);
}

}  // namespace platform::grammar

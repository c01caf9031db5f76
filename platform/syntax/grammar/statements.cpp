#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// After `let`:    Some(a): T = b else { ... }
void local_variable(Parser& p) {
  pattern(p);
  if (p.eat(":")) type(p);
  if (p.eat("=")) expression(p);
  if (p.eat("else")) block(p);
}

// a::m! { any tokens }
bool at_braced_macro(Cursor c) {
  if (c.at("::")) c = c.next();
  if (!at_segment(c)) return false;
  c = c.next();
  while (c.at("::")) c = c.next().next();
  return c.at("!") && c.next().at("{");
}

void statement(Parser& p) {
  outer_attributes(p);
  if (p.eat(";")) return;
  if (at_item(p)) return item(p);
  // A fragment that was matched as a statement comes without its `;`.
  const bool needs_semicolon = !p.at_fragment();
  if (p.eat("let")) {
    local_variable(p);
  } else if (at_block_like(p) || at_braced_macro(p)) {
    if (ends_with_its_block(p)) return;
  } else {
    expression(p);
  }
  if (needs_semicolon && !p.at_end()) p.expect(";");
}

}  // namespace

void statements(Parser& p) {
  inner_attributes(p);
  while (!p.at_end()) statement(p);
}

// { statements }
void block(Parser& p) {
  if (p.at_fragment()) return p.whole_fragment(block_like);
  p.group("{", statements);
}

// Parses an expression that starts with a block and stands first in a statement or a match arm.
// There only `.` and `?` continue it: `{ a } <T>::f()` is two statements, not a comparison.
bool ends_with_its_block(Parser& p) {
  primary(p, StructLiterals::Forbidden);
  if (!p.at_any({".", "?"})) return true;
  rest_of_expression(p);
  return false;
}

}  // namespace platform::grammar

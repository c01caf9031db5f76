// The expressions that end in a block, and so need no `;` to be a statement.
#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// After `if`:    a { ... } else if b { ... } else { ... }
void if_branches(Parser& p) {
  condition(p);
  block(p);
  if (p.eat("else")) block_like(p);
}

// Some(a) if b => c,
void match_arm(Parser& p) {
  outer_attributes(p);
  pattern(p);
  if (p.eat("if")) expression(p);
  p.expect("=>");
  bool needs_comma = true;
  if (at_block_like(p)) {
    needs_comma = !ends_with_its_block(p);
  } else {
    expression(p);
  }
  if (!p.eat(",") && needs_comma && !p.at_end()) p.fail("`,`");
}

void match_arms(Parser& p) {
  inner_attributes(p);
  while (!p.at_end()) match_arm(p);
}

}  // namespace

bool at_block_like(const Cursor& c) {
  if (c.at("const")) return c.next().at("{");
  return c.at_lifetime() || c.at_any({"{", "if", "match", "loop", "while", "for", "unsafe"});
}

// { ... }    unsafe { ... }    if a { ... }    match a { ... }    'label: for a in b { ... }
void block_like(Parser& p) {
  const Parser::Level level(p);
  if (p.at_lifetime()) {
    lifetime(p);
    p.expect(":");
  }
  if (p.eat("if")) return if_branches(p);
  if (p.eat("match")) {
    condition(p);
    return p.group("{", match_arms);
  }
  if (p.eat("while")) {
    condition(p);
  } else if (p.eat("for")) {
    pattern(p);
    p.expect("in");
    condition(p);
  } else {
    p.eat_any({"loop", "unsafe", "const"});
  }
  block(p);
}

}  // namespace platform::grammar

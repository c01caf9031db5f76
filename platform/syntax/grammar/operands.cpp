#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// a, b,    a; N
void array_content(Parser& p) {
  while (!p.at_end()) {
    expression(p);
    if (p.eat(";")) return expression(p);
    if (!p.eat(",")) return;
  }
}

// name: a    0: a    name    ..base
void field_initializer(Parser& p) {
  outer_attributes(p);
  if (p.next().at(":")) {
    p.bump();
    p.bump();
  }
  expression(p);
}

// After a path:    !(any tokens)    { name: a }    or nothing
void macro_or_struct_literal(Parser& p, StructLiterals structs) {
  if (eat_macro_arguments(p)) return;
  if (structs == StructLiterals::Allowed && p.at("{")) p.list("{", field_initializer);
}

// After `.`:    0    name    await    method::<T>
void member(Parser& p) {
  if (p.at_literal()) {
    p.bump();
    // In `a.0. b` the literal is `0.`, and has swallowed the dot before `b`.
    if (!p.at_name()) return;
  }
  name(p);
  if (p.eat("::")) generic_arguments(p);
}

}  // namespace

// 1    (a, b)    [a; N]    { a }    async { a }    path    m!(a)    S { a }
void primary(Parser& p, StructLiterals structs) {
  const bool at_label = p.at_lifetime();
  if (p.at_fragment() && !at_label && !p.after(p.fragment()).at("::")) {
    p.whole_fragment(expression);
    return macro_or_struct_literal(p, structs);
  }
  if (at_literal_value(p) || p.at("_")) return p.bump();
  if (p.at("(")) return p.list("(", expression);
  if (p.at("[")) return p.group("[", array_content);
  if (at_block_like(p)) return block_like(p);
  if (p.at("async") && p.next().at_any({"{", "move"})) {
    p.bump();
    p.eat("move");
    return block(p);
  }
  if (!at_path(p)) return p.fail("an expression");
  value_path(p);
  macro_or_struct_literal(p, structs);
}

// ?    .member    (a, b)    [a]
void postfix_operators(Parser& p) {
  while (true) {
    if (p.eat(".")) {
      member(p);
    } else if (p.at("(")) {
      p.list("(", expression);
    } else if (p.at("[")) {
      p.group("[", expression);
    } else if (!p.eat("?")) {
      return;
    }
  }
}

}  // namespace platform::grammar

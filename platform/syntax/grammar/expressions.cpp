// An expression is operands with operators between them. Precedence has no say in where its types
// and labels are, so `return`, `let` and closures are prefix operators like any other.
#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

bool at_operand(const Cursor& c, StructLiterals structs) {
  if (c.at("{")) return structs == StructLiterals::Allowed;
  return c.at_group() || at_literal_value(c) || at_path(c) || at_block_like(c) ||
         c.at_any({"-", "!", "*", "&", "&&", "|", "||", "..", "..=", "#", "_", "move", "return",
                   "break", "continue"});
}

void optional_operand(Parser& p, StructLiterals structs) {
  if (at_operand(p, structs)) operand(p, structs);
}

bool eat_binary_operator(Parser& p) {
  return p.eat_any(
      {"+", "-",  "*",  "/", "%",  "^",  "&",  "|",  "<<", ">>", "&&", "||", "==",  "!=", "<",
       ">", "<=", ">=", "=", "+=", "-=", "*=", "/=", "%=", "^=", "&=", "|=", "<<=", ">>="});
}

// After an operand:    + b    as T    ..b
void infix_operators(Parser& p, StructLiterals structs) {
  while (true) {
    if (p.eat("as")) {
      type_without_plus(p);
    } else if (p.eat_any({"..", "..="})) {
      optional_operand(p, structs);
    } else if (eat_binary_operator(p)) {
      operand(p, structs);
    } else {
      return;
    }
  }
}

// After `&`:    a    mut a    raw const a
void borrowed_operand(Parser& p, StructLiterals structs) {
  if (p.at("raw") && p.next().at_any({"const", "mut"})) {
    p.bump();
    p.bump();
  } else {
    p.eat("mut");
  }
  operand(p, structs);
}

bool at_closure(Cursor c) {
  if (c.at("async")) c = c.next();
  if (c.at("move")) c = c.next();
  return c.at_any({"|", "||"});
}

// async move |a, b: T| body    |a| -> U { body }
void closure(Parser& p, StructLiterals structs) {
  p.eat("async");
  p.eat("move");
  if (!p.eat_char('|')) p.fail("`|`");
  while (!p.at_char('|')) {
    outer_attributes(p);
    single_pattern(p);
    if (p.eat(":")) type(p);
    if (!p.eat(",")) break;
  }
  if (!p.eat_char('|')) p.fail("`|`");
  if (!p.eat("->")) return operand(p, structs);
  type(p);
  block(p);
}

// return a    break 'label a    continue 'label
void jump(Parser& p, StructLiterals structs) {
  p.bump();
  if (p.at_lifetime() && !p.next().at(":")) lifetime(p);
  optional_operand(p, structs);
}

// let Some(a) = b
void let_condition(Parser& p, StructLiterals structs) {
  p.bump();
  pattern(p);
  p.expect("=");
  operand(p, structs);
}

}  // namespace

bool at_literal_value(const Cursor& c) { return c.at_literal() || c.at_any({"true", "false"}); }

// A primary expression with its prefix and postfix operators.
void operand(Parser& p, StructLiterals structs) {
  const Parser::Level level(p);
  if (!p.at_fragment()) outer_attributes(p);
  if (!p.at_fragment()) {
    if (p.eat_any({"-", "!", "*"})) return operand(p, structs);
    if (p.eat_char('&')) return borrowed_operand(p, structs);
    if (p.eat_any({"..", "..="})) return optional_operand(p, structs);
    if (p.at_any({"return", "break", "continue"})) return jump(p, structs);
    if (p.at("let")) return let_condition(p, structs);
    if (at_closure(p)) return closure(p, structs);
  }
  primary(p, structs);
  postfix_operators(p);
}

void expression(Parser& p) {
  operand(p, StructLiterals::Allowed);
  infix_operators(p, StructLiterals::Allowed);
}

// The expression before the block of an `if`, `while`, `for` or `match`.
void condition(Parser& p) {
  operand(p, StructLiterals::Forbidden);
  infix_operators(p, StructLiterals::Forbidden);
}

// All that can follow a primary expression.
void rest_of_expression(Parser& p) {
  postfix_operators(p);
  infix_operators(p, StructLiterals::Allowed);
}

// An expression inside a type or a definition. It runs to `terminator` or to the end of its group,
// and need not be of a syntax that this grammar knows.
void embedded_expression(Parser& p, const char* terminator) {
  if (p.at_end() || p.at(",")) return p.fail("an expression");
  const auto node = p.start();
  p.or_raw(expression, terminator);
  p.finish(node, NodeKind::Other);
}

}  // namespace platform::grammar

#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// 3    -3    N    { N + 1 }
void const_argument(Parser& p) {
  if (p.at_fragment()) return p.whole_fragment([](Parser& p) { embedded_expression(p); });
  if (p.at("{")) return p.group("{", [](Parser& p) { p.or_raw(statements); });
  if (at_path(p)) return value_path(p);
  p.eat("-");
  if (!at_literal_value(p)) return p.fail("a constant");
  p.bump();
}

void type_or_const_argument(Parser& p) {
  if (at_literal_value(p) || p.at_any({"-", "{"})) return const_argument(p);
  if (!p.at_fragment()) return type(p);
  const Cursor rest = p.after(p.fragment());
  if (!rest.at(",") && !rest.at_char('>')) return type(p);
  // A fragment does not say that it was matched as a type: it may be an expression like `N * 2`.
  p.whole_fragment([](Parser& p) { p.or_raw(type); });
}

// 'a    T    3    Item = T    Item<'a>: Bound
void generic_argument(Parser& p) {
  if (p.at_lifetime() && !p.next().at("+")) return lifetime(p);
  const auto head = p.mark();
  type_or_const_argument(p);
  if (p.eat("=")) {
    p.not_a_type(head);
    type_or_const_argument(p);
  } else if (p.eat(":")) {
    p.not_a_type(head);
    bounds(p);
  }
}

// 'a: 'b + 'c
NodeKind lifetime_parameter(Parser& p) {
  lifetime(p);
  if (p.eat(":")) bounds(p);
  return NodeKind::LifetimeParam;
}

// const N: usize = 3
NodeKind const_parameter(Parser& p) {
  p.bump();
  name(p);
  p.expect(":");
  type(p);
  if (p.eat("=")) const_argument(p);
  return NodeKind::Other;
}

// T: Bound = Default
NodeKind type_parameter(Parser& p) {
  if (!p.at_name()) p.fail("a generic parameter");
  name(p);
  if (p.at(":")) {
    p.node(NodeKind::Colon, [](Parser& p) { p.bump(); });
    bounds(p);
  }
  if (p.at("=")) {
    const auto node = p.start();
    p.bump();
    type(p);
    p.finish(node, NodeKind::Default);
  }
  return NodeKind::TypeParam;
}

void generic_parameter(Parser& p) {
  const auto node = p.start();
  outer_attributes(p);
  p.finish(node, p.at_lifetime() ? lifetime_parameter(p)
                 : p.at("const") ? const_parameter(p)
                                 : type_parameter(p));
}

// 'a: 'b    for<'a> &'a T: Bound
void where_predicate(Parser& p) {
  outer_attributes(p);
  if (p.at_lifetime()) {
    lifetime(p);
  } else {
    eat_binder(p);
    type(p);
  }
  p.expect(":");
  bounds(p);
}

}  // namespace

// <a, b,>
void angle_list(Parser& p, Parser::Rule element) {
  if (!p.eat_char('<')) return p.fail("`<`");
  while (!p.at_char('>')) {
    element(p);
    if (!p.eat(",")) break;
  }
  if (!p.eat_char('>')) p.fail("`,` or `>`");
}

void generic_arguments(Parser& p) { angle_list(p, generic_argument); }

// <'a, T: Bound, const N: usize>    or nothing
void generic_parameters(Parser& p) {
  if (!p.at_char('<')) return;
  p.node(NodeKind::Generics, [](Parser& p) { angle_list(p, generic_parameter); });
}

// for<'a>
bool eat_binder(Parser& p) {
  if (!p.eat("for")) return false;
  angle_list(p, generic_parameter);
  return true;
}

// where T: Bound, 'a: 'b,    or nothing
void where_clause(Parser& p) {
  if (!p.eat("where")) return;
  const auto node = p.start();
  while (!p.at_end() && !p.at_any({"{", ";", "="})) {
    where_predicate(p);
    if (!p.eat(",")) break;
  }
  p.finish(node, NodeKind::Other);
}

}  // namespace platform::grammar

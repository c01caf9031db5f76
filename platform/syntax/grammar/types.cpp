#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// T    T; N
void slice_or_array_content(Parser& p) {
  type(p);
  if (p.eat(";")) embedded_expression(p);
}

// After `&`:    'a mut T    pin const T, which is unstable
void referent(Parser& p) {
  if (p.at_lifetime()) lifetime(p);
  if (p.at("pin") && p.next().at_any({"mut", "const"})) p.bump();
  p.eat_any({"mut", "const"});
  type_without_plus(p);
}

// After `*`:    const T
void pointee(Parser& p) {
  if (!p.eat_any({"const", "mut"})) p.fail("`const` or `mut`");
  type_without_plus(p);
}

// T    #[a] name: T    ...
void signature_parameter(Parser& p) {
  outer_attributes(p);
  if (p.at_word() && p.next().at(":")) {
    p.bump();
    p.bump();
  }
  if (!p.eat_any({"...", ".."})) type(p);
}

bool at_function_pointer(const Cursor& c) { return c.at_any({"fn", "unsafe", "extern"}); }

// unsafe extern "C" fn(A) -> B
void function_pointer(Parser& p) {
  p.eat("unsafe");
  if (p.eat("extern") && p.at_literal()) p.bump();
  p.expect("fn");
  signature_types(p);
}

// unsafe<'a> &'a T, which is unstable.
void unsafe_binder(Parser& p) {
  p.bump();
  generic_parameters(p);
  type(p);
}

void required_bounds(Parser& p) {
  if (!at_bound(p)) p.fail("a trait");
  bounds(p);
}

// `dyn` is an ordinary name in the 2015 edition, unless a bound follows.
bool at_dyn(const Cursor& c) { return c.at("dyn") && at_bound(c.next()) && !c.next().at("!"); }

// Before 2021 a trait object needs no `dyn`, and so can start with any bound.
bool at_bare_bounds(const Cursor& c) { return c.at("?") || (c.at_lifetime() && c.next().at("+")); }

// A fragment is a type of its own, unless it is just the start of a path.
bool at_type_fragment(const Cursor& c) {
  return c.at_fragment() && !c.after(c.fragment()).at_any({"::", "!"});
}

// Vec<T>    m!(any tokens)
void path_or_macro_type(Parser& p) {
  const auto node = p.start();
  type_path(p);
  p.finish(node, eat_macro_arguments(p) ? NodeKind::Path : NodeKind::NamedType);
}

}  // namespace

// Any type, `Trait + Send` without `dyn` included.
void type(Parser& p) {
  const auto head = p.mark();
  const bool can_be_trait = p.at_fragment() || p.at("(") || at_path(p);
  type_without_plus(p);
  if (can_be_trait && p.eat("+")) {
    p.not_a_type(head);
    bounds(p);
  }
}

// A type where a `+` after it belongs to someone else, as in `a as u8 + 1`.
void type_without_plus(Parser& p) {
  const Parser::Level level(p);
  if (at_type_fragment(p)) return p.whole_fragment(type);
  if (p.eat_char('&')) return referent(p);
  if (p.at("impl") || at_dyn(p)) {
    p.bump();
    return required_bounds(p);
  }
  if (at_path(p)) return path_or_macro_type(p);
  if (p.at("(")) return p.list("(", type);
  if (p.at("[")) return p.group("[", slice_or_array_content);
  if (p.eat("*")) return pointee(p);
  if (p.eat_any({"!", "_"})) return;
  if (p.at("unsafe") && p.next().at("<")) return unsafe_binder(p);
  const bool has_binder = eat_binder(p);
  if (at_function_pointer(p)) return function_pointer(p);
  if (has_binder || at_bare_bounds(p)) return required_bounds(p);
  p.fail("a type");
}

// After `fn` or `Fn`:    (A, B) -> C
void signature_types(Parser& p) {
  p.list("(", signature_parameter);
  if (p.eat("->")) type_without_plus(p);
}

}  // namespace platform::grammar

#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// A discriminant, or the default of a field:    = 1 << 2    or nothing
void assigned_value(Parser& p) {
  if (p.eat("=")) embedded_expression(p, ",");
}

// #[a] pub name: T
void named_field(Parser& p) {
  const auto node = p.start();
  outer_attributes(p);
  visibility(p);
  p.eat("unsafe");
  name(p);
  p.expect(":");
  p.node(NodeKind::Type, type);
  assigned_value(p);
  p.finish(node, NodeKind::Field);
}

// #[a] pub T
void tuple_field(Parser& p) {
  const auto node = p.start();
  outer_attributes(p);
  visibility(p);
  p.node(NodeKind::Type, type);
  p.finish(node, NodeKind::Field);
}

void named_fields(Parser& p) {
  p.node(NodeKind::NamedFields, [](Parser& p) { p.list("{", named_field); });
}

void tuple_fields(Parser& p) {
  p.node(NodeKind::TupleFields, [](Parser& p) { p.list("(", tuple_field); });
}

// #[a] A    B(T)    C { name: T } = 3
void variant(Parser& p) {
  const auto node = p.start();
  outer_attributes(p);
  visibility(p);
  name(p);
  if (p.at("{")) {
    named_fields(p);
  } else if (p.at("(")) {
    tuple_fields(p);
  }
  assigned_value(p);
  p.finish(node, NodeKind::Variant);
}

// (T) where T: A;    where T: A { name: T }    where T: A;
void struct_body(Parser& p) {
  if (p.at("(")) {
    tuple_fields(p);
    where_clause(p);
    return p.expect(";");
  }
  where_clause(p);
  if (p.at("{")) return named_fields(p);
  if (!p.eat(";")) p.fail("`{`, `(` or `;`");
}

}  // namespace

// `union` is an ordinary name, unless another follows.
bool at_data_type(const Cursor& c) {
  return c.at_any({"struct", "enum"}) || (c.at("union") && c.next().at_name());
}

// struct S<T> { ... }    enum E<T> { ... }    union U<T> { ... }
NodeKind data_type(Parser& p) {
  const NodeKind kind = p.at("enum")    ? NodeKind::Enum
                        : p.at("union") ? NodeKind::Union
                                        : NodeKind::Struct;
  if (!p.eat_any({"struct", "enum", "union"})) p.fail("`struct`, `enum` or `union`");
  name(p);
  generic_parameters(p);
  if (kind == NodeKind::Struct) {
    struct_body(p);
  } else {
    where_clause(p);
    p.list("{", kind == NodeKind::Enum ? variant : named_field);
  }
  return kind;
}

// The whole input of a derive.
void type_definition(Parser& p) {
  const auto node = p.start();
  outer_attributes(p);
  visibility(p);
  p.finish(node, data_type(p));
  if (!p.at_end()) p.fail("the end of the definition");
}

}  // namespace platform::grammar

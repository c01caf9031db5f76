// The items that can stand in a block, and so inside an array length or a const argument.
#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// A receiver such as `&'a mut self` has no pattern, nor has a parameter of a trait's method in the
// 2015 edition. Both read as a type.
bool at_parameter_with_pattern(Cursor c) {
  for (; !c.at_end() && !c.at(","); c = c.next()) {
    if (c.at(":") || (c.at("::") && at_opening_angle(c.next()))) return true;
  }
  return false;
}

// #[a] pattern: T    &'a self    mut self    ...
void function_parameter(Parser& p) {
  outer_attributes(p);
  if (at_parameter_with_pattern(p)) {
    pattern(p);
    p.expect(":");
  } else {
    p.eat("mut");
  }
  if (!p.eat("...")) type(p);
}

// { #![a] items }
void item_list(Parser& p) {
  p.group("{", [](Parser& p) {
    inner_attributes(p);
    while (!p.at_end()) {
      outer_attributes(p);
      item(p);
    }
  });
}

// After `fn`:    f<T>(a: T) -> U where T: A { ... }
void function(Parser& p) {
  name(p);
  generic_parameters(p);
  p.list("(", function_parameter);
  if (p.eat("->")) type(p);
  where_clause(p);
  if (!p.eat(";")) block(p);
}

// After `const` or `static`:    mut NAME: T = a;
void constant(Parser& p) {
  p.eat("mut");
  name_or_underscore(p);
  p.expect(":");
  type(p);
  if (p.eat("=")) expression(p);
  p.expect(";");
}

// After `trait` or `type`:    Name<T>: Bound where T: A
void bounded_declaration(Parser& p) {
  name(p);
  generic_parameters(p);
  if (p.eat(":")) bounds(p);
  where_clause(p);
}

// After `trait`:    Name<T>: Bound where T: A { ... }
void trait_definition(Parser& p) {
  bounded_declaration(p);
  item_list(p);
}

// After `type`:    Name<T>: Bound = U where T: A;
void type_alias(Parser& p) {
  bounded_declaration(p);
  if (p.eat("=")) type(p);
  where_clause(p);
  p.expect(";");
}

// After `impl`:    <T> Trait for U where T: A { ... }
void implementation(Parser& p) {
  generic_parameters(p);
  const auto head = p.mark();
  type(p);
  if (p.eat("for")) {
    p.not_a_type(head);
    type(p);
  }
  where_clause(p);
  item_list(p);
}

// a::b as c    a::*    a::{b, c}
void use_tree(Parser& p) {
  const Parser::Level level(p);
  p.eat("::");
  do {
    if (p.eat("*")) return;
    if (p.at("{")) return p.list("{", use_tree);
    segment_name(p);
  } while (p.eat("::"));
  if (p.eat("as")) name_or_underscore(p);
}

// After `use` or `extern crate`:    a as b;
void import_declaration(Parser& p) {
  use_tree(p);
  p.expect(";");
}

// After `mod`:    name;    name { ... }
void module_declaration(Parser& p) {
  name(p);
  if (!p.eat(";")) item_list(p);
}

// After `extern`:    crate a;    "C" { ... }    "C" fn f() { ... }
void extern_item(Parser& p) {
  if (p.eat("crate")) return import_declaration(p);
  if (p.at_literal()) p.bump();
  if (p.eat("fn")) return function(p);
  item_list(p);
}

// m!(any tokens);    macro_rules! name { any tokens }
void macro_item(Parser& p) {
  plain_path(p);
  p.expect("!");
  if (p.at_word()) p.bump();
  if (p.eat("{")) return;
  if (!p.eat_any({"(", "["})) p.fail("the arguments of a macro");
  p.expect(";");
}

// The `const` of `const fn`, and its kin. Each also starts other things, such as `unsafe { ... }`.
bool at_qualifier(const Cursor& c) {
  return c.at_any({"const", "async", "unsafe", "safe"}) &&
         c.next().at_any({"async", "unsafe", "extern", "fn", "static", "trait", "impl"});
}

}  // namespace

bool at_item(const Cursor& c) {
  if (at_qualifier(c) || at_data_type(c)) return true;
  if (c.at("const")) return !c.next().at("{");
  if (c.at("macro_rules")) return c.next().at("!") && c.next().next().at_word();
  return c.at_any({"pub", "fn", "static", "trait", "type", "impl", "use", "mod", "extern"});
}

// An item, after its attributes.
void item(Parser& p) {
  const Parser::Level level(p);
  visibility(p);
  while (at_qualifier(p)) p.bump();
  if (p.eat("fn")) return function(p);
  if (p.eat_any({"const", "static"})) return constant(p);
  if (p.eat("trait")) return trait_definition(p);
  if (p.eat("type")) return type_alias(p);
  if (p.eat("impl")) return implementation(p);
  if (p.eat("use")) return import_declaration(p);
  if (p.eat("mod")) return module_declaration(p);
  if (p.eat("extern")) return extern_item(p);
  if (!at_data_type(p)) return macro_item(p);
  data_type(p);
}

}  // namespace platform::grammar

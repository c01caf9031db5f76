#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// In a tuple struct, any other parentheses after `pub` are the type of the field.
bool at_visibility_scope(const Cursor& c) {
  if (!c.at("(")) return false;
  const Cursor scope(c.lexeme().content());
  return scope.at("in") || (scope.at_any({"crate", "self", "super"}) && scope.next().at_end());
}

void visibility_scope(Parser& p) {
  p.eat("in");
  plain_path(p);
}

}  // namespace

void name(Parser& p) {
  if (!p.at_name()) return p.fail("an identifier");
  const auto node = p.start();
  p.bump();
  p.finish(node, NodeKind::Name);
}

void name_or_underscore(Parser& p) {
  if (!p.eat("_")) name(p);
}

// 'a
void lifetime(Parser& p) {
  const auto node = p.start();
  p.bump();
  p.finish(node, NodeKind::Lifetime);
}

// pub    pub(crate)    pub(in a::b)    or nothing
void visibility(Parser& p) {
  if (p.eat("pub") && at_visibility_scope(p)) p.group("(", visibility_scope);
}

}  // namespace platform::grammar

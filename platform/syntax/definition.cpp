/*
 * Parses a derive's input into a tree and offers typed views that look up child nodes when asked.
 * `ParsedDefinition` owns the tokens and nodes, so the views are valid only while it lives.
 * Several accessors dereference a child without a check, relying on the grammar having produced
 * it, so `error()` must be consulted first.
 */
#include "platform/syntax/definition.hpp"

#include "platform/syntax/grammar/grammar.hpp"

namespace platform {
namespace {

// A tuple field has no Name node and gives nothing.
std::optional<Ident> name_of(const SyntaxNode& node) {
  const std::optional<SyntaxNode> name = node.child(NodeKind::Name);
  if (!name) return std::nullopt;
  return Ident(*name->tokens().first);
}

std::string_view describe(const SyntaxError& error, TextPool& texts) {
  // Only ExpectedToken gets its backticks here; the default prints the expectation as given.
  switch (error.kind) {
    case SyntaxError::Kind::TooDeep: return "this is nested too deeply for the derive";
    case SyntaxError::Kind::ExpectedToken: return texts.concat({"expected `", error.expected, "`"});
    default: return texts.concat({"expected ", error.expected});
  }
}

}  // namespace

std::optional<Ident> FieldDecl::name() const { return name_of(*this); }

// Both field rules of the grammar make a Type node, so a parsed field has one.
TypeTree FieldDecl::type() const { return {*child(NodeKind::Type)}; }

Ident VariantDecl::name() const { return *name_of(*this); }

// The node counts, not its content: `A {}` is Named without fields, while a bare `A` is Unit.
FieldKind VariantDecl::field_kind() const {
  if (child(NodeKind::NamedFields)) return FieldKind::Named;
  return child(NodeKind::TupleFields) ? FieldKind::Tuple : FieldKind::Unit;
}

Children<FieldDecl> VariantDecl::fields() const {
  if (const auto fields = child(NodeKind::NamedFields)) return Children<FieldDecl>(*fields);
  if (const auto fields = child(NodeKind::TupleFields)) return Children<FieldDecl>(*fields);
  return {};
}

Ident TypeDefinition::name() const { return *name_of(*this); }

GenericsDecl TypeDefinition::generics() const {
  const std::optional<SyntaxNode> generics = child(NodeKind::Generics);
  return generics ? GenericsDecl(*generics) : GenericsDecl();
}

ParsedDefinition::ParsedDefinition(TokenRange input, TextPool& texts) {
  tree_.tokens.make_room(input.size());
  tree_.nodes.make_room(input.size());
  Parser parser(input, tree_);
  grammar::type_definition(parser);

  const SyntaxError& error = parser.error();
  if (error.kind == SyntaxError::Kind::None) return;
  // An error without an offending token is reported at the call site.
  error_ = {describe(error, texts), error.found != nullptr ? error.found->span : Span::call_site()};
}

// The grammar starts the definition's node before any other, so the root is the first node and
// begins at the first token.
TypeDefinition ParsedDefinition::definition() const {
  return {{tree_.tokens.tokens().first, tree_.nodes.begin()}};
}

}  // namespace platform

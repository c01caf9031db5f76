/*
 * Turns written generic parameters into values that can be edited and printed again. A parameter
 * gathers its parts from its child nodes, and its bounds are stored each with the `+` that follows
 * it. Written separators thus keep their spans, and a bound can be added or removed without
 * repairing the rest.
 */
#include "platform/syntax/generics.hpp"

namespace platform {

std::optional<TraitConstraint> TypeBound::as_trait() const {
  const std::optional<SyntaxNode> path = child(NodeKind::Path);
  if (!path) return std::nullopt;
  return TraitConstraint{child(NodeKind::Maybe).has_value(), {*path}};
}

void SeparatedList::push(const TypeBound& bound) {
  // Pushing B after `A` supplies the `+`, while after `A +` the written one is used; both print `A
  // + B`.
  if (!empty() && !entries_.back().has_separator) push_separator(Span::call_site());
  entries_.push(bound, false, Span{});
}

// Needs a bound to attach to. The grammar makes a Plus only after a Bound.
void SeparatedList::push_separator(Span span) {
  entries_.back().has_separator = true;
  entries_.back().separator = span;
}

// The list must not be empty. The bound before keeps its own `+`, so `A + B` becomes `A +`, which
// Rust accepts.
TypeBound SeparatedList::pop() {
  const TypeBound last = entries_.back().bound;
  entries_.truncate(entries_.size() - 1);
  return last;
}

void SeparatedList::print(TokenStream& out) const {
  for (const Entry& entry : entries_) {
    out.append(entry.bound.tokens());
    if (entry.has_separator) out.push(TokenKind::Punct, "+", entry.separator);
  }
}

ParamDecl::ParamDecl(const SyntaxNode& written)
    : name(*written.child(NodeKind::Name)->tokens().first) {
  // `next` enters the node and `after` steps over a whole child, so only direct children are seen,
  // in written order.
  for (SyntaxNode child = written.next(); child != written.after(); child = child.after()) {
    switch (child.kind()) {
      case NodeKind::Attribute: attributes.push(child); break;
      case NodeKind::Colon: colon = child.span(); break;
      case NodeKind::Bound: bounds.push({child}); break;
      case NodeKind::Plus: bounds.push_separator(child.span()); break;
      case NodeKind::Default: default_type = child.tokens(); break;
      default: break;
    }
  }
}

void ParamDecl::remove_attributes(std::string_view path) {
  // The exchange empties the list first, so those to keep can be pushed back in order while the
  // old list is read.
  for (const AttributeNode& attribute : std::exchange(attributes, {})) {
    if (!attribute.path().is_ident(path)) attributes.push(attribute);
  }
}

TokenStream ParamDecl::tokens() const {
  TokenStream out;
  for (const AttributeNode& attribute : attributes) out.append(attribute.tokens());
  out.append(name.tokens());
  // A parameter written without a colon has a default Span here once bounds are added.
  if (!bounds.empty()) out.push(TokenKind::Punct, ":", colon);
  bounds.print(out);
  out.append(default_type);
  return out;
}

GenericsDecl::GenericsDecl(const SyntaxNode& generics)
    : span(generics.span()), type_params(generics) {
  // Counts declared lifetimes only: `<'a, 'b, T>` gives 2.
  for (SyntaxNode param = generics.next(); param != generics.after(); param = param.after()) {
    if (param.kind() == NodeKind::LifetimeParam) ++lifetime_count;
  }
}

}  // namespace platform

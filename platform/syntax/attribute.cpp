/*
 * Reads an attribute's argument directly from its tokens, which the grammar keeps as one unparsed
 * group. The readers take an identifier from a cursor, then check that what follows completes the
 * expected shape.
 */
#include "platform/syntax/attribute.hpp"

#include "platform/syntax/cursor.hpp"
#include "platform/tokens/lexicon.hpp"

namespace platform {
namespace {

// Without a list, as in `#[a]` or `#[a = b]`, the range is empty and both readers give nothing.
Cursor argument_of(const AttributeNode& attribute) {
  const std::optional<SyntaxNode> list = attribute.child(NodeKind::AttributeList);
  return Cursor(list ? list->tokens().content() : TokenRange{});
}

// Moves `c` only when it succeeds.
std::optional<Ident> take_ident(Cursor& c) {
  if (!c.at_word() || is_keyword(c.lexeme().first->text)) return std::nullopt;
  const Ident ident(*c.lexeme().first);
  c = c.next();
  return ident;
}

}  // namespace

// Empty content is accepted. On failure, the identifiers before the fault stay in the set: `a, b
// c` adds `a` and returns false.
bool NamedList::read_idents(IdentSet& idents) const {
  for (Cursor c(content); !c.at_end(); c = c.next()) {
    const std::optional<Ident> ident = take_ident(c);
    if (!ident || !(c.at(",") || c.at_end())) return false;
    idents.insert(*ident);
  }
  return true;
}

PathNode AttributeNode::path() const { return {*child(NodeKind::Path)}; }

std::optional<Ident> AttributeNode::argument_as_ident() const {
  Cursor c = argument_of(*this);
  const std::optional<Ident> ident = take_ident(c);
  return c.at_end() ? ident : std::nullopt;
}

std::optional<NamedList> AttributeNode::argument_as_list() const {
  Cursor c = argument_of(*this);
  const std::optional<Ident> name = take_ident(c);
  // The group must be the last lexeme and must not begin a fragment.
  if (!name || !c.at_group() || c.at_fragment() || !c.next().at_end()) return std::nullopt;
  return NamedList{*name, c.lexeme().content()};
}

}  // namespace platform

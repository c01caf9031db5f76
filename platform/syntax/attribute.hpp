// Attributes, and the ways to read the argument of one. The argument is what the delimiters of a
// list-form attribute hold: the `a` of `#[path(a)]`, `#[path[a]]` or `#[path{a}]`.
#pragma once

#include "platform/syntax/type_tree.hpp"
#include "platform/tokens/ident_set.hpp"

namespace platform {

// `name(content)`, with any delimiters.
struct NamedList {
  Ident name;
  TokenRange content;

  // Adds the content to `idents` if it is `a, b, c`, with or without a last comma, and tells
  // whether it was. Keywords are no identifiers.
  bool read_idents(IdentSet& idents) const;
};

struct AttributeNode : SyntaxNode {
  static constexpr NodeKind kKind = NodeKind::Attribute;

  PathNode path() const;
  // Each gives nothing unless the whole argument has that shape.
  std::optional<Ident> argument_as_ident() const;
  std::optional<NamedList> argument_as_list() const;
};

}  // namespace platform

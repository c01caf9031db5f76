// The generic parameters of a definition. A type parameter is a value that can be edited.
#pragma once

#include "platform/syntax/attribute.hpp"
#include "platform/tokens/list.hpp"

namespace platform {

struct TraitConstraint {
  bool is_maybe;  // Written with `?`.
  PathNode path;
};

struct TypeBound : SyntaxNode {
  // Nothing for a lifetime or `use<...>`.
  std::optional<TraitConstraint> as_trait() const;
};

// Bounds with `+` between them, and perhaps one after the last.
class SeparatedList {
 public:
  bool empty() const { return entries_.empty(); }
  // Puts a `+` with the call-site span before `bound`, if one is missing.
  void push(const TypeBound& bound);
  // Puts a `+` after the last bound.
  void push_separator(Span span);
  // Takes the last bound away, and its `+` with it.
  TypeBound pop();

  void print(TokenStream& out) const;

 private:
  struct Entry {
    TypeBound bound;
    bool has_separator;
    Span separator;
  };

  List<Entry> entries_;
};

// #[attribute] T: Bound = Default
struct ParamDecl {
  static constexpr NodeKind kKind = NodeKind::TypeParam;

  List<AttributeNode> attributes;
  Ident name;
  Span colon;
  SeparatedList bounds;
  TokenRange default_type;  // With its `=`; empty if there is none.

  explicit ParamDecl(const SyntaxNode& written);
  explicit ParamDecl(const Ident& bare_name) : name(bare_name) {}

  // Removes each attribute whose path is just `path`.
  void remove_attributes(std::string_view path);
  // The colon is left out when there are no bounds.
  TokenStream tokens() const;
};

// `Type: Bound` in a where clause. A definition's own are not kept, so it is only ever printed.
using WhereBound = TokenStream;

struct GenericsDecl {
  Span span;  // Of the `<`; the call site if there is none.
  std::size_t lifetime_count = 0;
  Children<ParamDecl> type_params;

  GenericsDecl() = default;
  explicit GenericsDecl(const SyntaxNode& generics);
};

}  // namespace platform

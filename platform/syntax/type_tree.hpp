// Types and paths, and the two traversals of a type.
//
// Both reach every lifetime, label and type written as a path, however deep, also inside
// expressions. Neither looks into a macro's arguments, an attribute's list or raw tokens.
#pragma once

#include "platform/syntax/node.hpp"
#include "platform/tokens/ident.hpp"

namespace platform {

struct PathNode : SyntaxNode {
  // The path's identifier, if there is nothing else to it: no `::`, arguments or qualified self.
  std::optional<Ident> single_ident() const;
  bool is_ident(std::string_view text) const;
};

// A type that is written as a path.
struct NamedType : SyntaxNode {
  PathNode path() const { return {*this}; }
};

struct TypeTree : SyntaxNode {};

class SyntaxVisitor {
 public:
  void walk(const TypeTree& type);

 protected:
  ~SyntaxVisitor() = default;

  virtual void visit_lifetime(const LifetimeName& lifetime) = 0;
  // The walk goes on with what the path holds.
  virtual void visit_type_path(const NamedType& type) = 0;
};

class SyntaxFolder {
 public:
  // The tokens of `type`, with what the hooks return in place of what they were given.
  TokenStream fold(const TypeTree& type);

 protected:
  ~SyntaxFolder() = default;

  virtual LifetimeName fold_lifetime(const LifetimeName& lifetime) = 0;
  // The name that replaces all of `type`. Without one, the path is kept and its inside folded.
  virtual std::optional<Ident> fold_type_path(const NamedType& /*type*/) { return std::nullopt; }
};

}  // namespace platform

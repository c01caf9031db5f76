// The syntax tree: the tokens that were parsed, and a node over each stretch that someone reads.
//
// The tokens are the input's, with the grammar's spacing. The nodes lie in pre-order, so a node's
// descendants follow it directly, and nothing that walks, copies or releases a tree recurses.
#pragma once

#include "platform/tokens/list.hpp"
#include "platform/tokens/token_stream.hpp"

namespace platform {

// After each kind, the children that are read from it.
enum class NodeKind : std::uint8_t {
  Struct,         // Attribute* Name Generics? (NamedFields | TupleFields)?
  Enum,           // Attribute* Name Generics? Variant*
  Union,          //
  Variant,        // Name (NamedFields | TupleFields)?
  NamedFields,    // Field*
  TupleFields,    // Field*
  Field,          // Attribute* Name? Type
  Generics,       // (LifetimeParam | TypeParam)*
  LifetimeParam,  //
  TypeParam,      // Attribute* Name Colon? (Bound Plus?)* Default?
  Bound,          // Maybe? Path?
  Attribute,      // Path AttributeList?
  AttributeList,
  Name,
  Colon,
  Plus,
  Maybe,
  Default,
  Type,
  NamedType,  // A type that is written as a path.
  Path,       // Any other path.
  Lifetime,
  Other,  // Only keeps its descendants from passing for children of its parent.
};

struct Node {
  NodeKind kind = NodeKind::Other;
  std::uint32_t first_token = 0;
  std::uint32_t end_token = 0;
  std::uint32_t descendants = 0;
};

struct SyntaxTree {
  TokenStream tokens;
  List<Node> nodes;
};

}  // namespace platform

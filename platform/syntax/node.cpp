/*
 * Looks through siblings stored in pre-order, hopping over the descendants of each, so `end` must
 * be a node those hops reach.
 */
#include "platform/syntax/node.hpp"

namespace platform {

SyntaxNode SyntaxNode::seek(NodeKind kind, const SyntaxNode& end) const {
  SyntaxNode node = *this;
  while (node != end && node.kind() != kind) node = node.after();
  return node;
}

std::optional<SyntaxNode> SyntaxNode::child(NodeKind kind) const {
  const SyntaxNode found = next().seek(kind, after());
  if (found == after()) return std::nullopt;
  return found;
}

}  // namespace platform

// A view of one node of a SyntaxTree, which must outlive it. The typed views derive from it.
#pragma once

#include <optional>

#include "platform/syntax/tree.hpp"

namespace platform {

class SyntaxNode {
 public:
  SyntaxNode(const Token* tree_tokens, const Node* node) : tree_tokens_(tree_tokens), node_(node) {}

  NodeKind kind() const { return node_->kind; }
  TokenRange tokens() const {
    return {tree_tokens_ + node_->first_token, tree_tokens_ + node_->end_token};
  }
  // The span of the first token: the compiler's spans cannot be joined.
  Span span() const { return tokens().first->span; }

  // In pre-order: the node after this one, and the node after all that this one holds.
  SyntaxNode next() const { return {tree_tokens_, node_ + 1}; }
  SyntaxNode after() const { return {tree_tokens_, node_ + 1 + node_->descendants}; }
  bool operator==(const SyntaxNode& other) const { return node_ == other.node_; }

  // The first node of `kind` among this one and its siblings before `end`, or else `end`.
  SyntaxNode seek(NodeKind kind, const SyntaxNode& end) const;
  std::optional<SyntaxNode> child(NodeKind kind) const;

 private:
  const Token* tree_tokens_;
  const Node* node_;
};

// The children of a node that are of the kind `View::kKind`.
template <class View>
class Children {
 public:
  Children() : first_(nullptr, nullptr), end_(first_) {}
  explicit Children(const SyntaxNode& parent)
      : first_(parent.next().seek(View::kKind, parent.after())), end_(parent.after()) {}

  // The range is its own iterator.
  Children begin() const { return *this; }
  SyntaxNode end() const { return end_; }
  bool operator==(const SyntaxNode& end) const { return first_ == end; }
  View operator*() const { return View{first_}; }
  void operator++() { first_ = first_.after().seek(View::kKind, end_); }

 private:
  SyntaxNode first_;
  SyntaxNode end_;
};

}  // namespace platform

#include "platform/syntax/type_tree.hpp"

namespace platform {

std::optional<Ident> PathNode::single_ident() const {
  if (tokens().size() != 1) return std::nullopt;
  return Ident(*tokens().first);
}

bool PathNode::is_ident(std::string_view text) const {
  return tokens().size() == 1 && tokens().first->text == text;
}

void SyntaxVisitor::walk(const TypeTree& type) {
  for (SyntaxNode node = type.next(); node != type.after(); node = node.next()) {
    if (node.kind() == NodeKind::Lifetime) visit_lifetime(LifetimeName(node.tokens()));
    if (node.kind() == NodeKind::NamedType) visit_type_path(NamedType{node});
  }
}

TokenStream SyntaxFolder::fold(const TypeTree& type) {
  TokenStream out;
  out.make_room(type.tokens().size());
  const Token* uncopied = type.tokens().first;
  const auto copy_up_to = [&](const Token* end) {
    while (uncopied != end) out.push(*uncopied++);
  };
  const auto replace = [&](const SyntaxNode& node, TokenRange replacement) {
    copy_up_to(node.tokens().first);
    out.append(replacement);
    uncopied = node.tokens().last;
    return node.after();
  };

  for (SyntaxNode node = type.next(); node != type.after();) {
    if (node.kind() == NodeKind::Lifetime) {
      node = replace(node, fold_lifetime(LifetimeName(node.tokens())).tokens());
    } else if (node.kind() == NodeKind::NamedType) {
      const std::optional<Ident> name = fold_type_path(NamedType{node});
      node = name ? replace(node, name->tokens()) : node.next();
    } else {
      node = node.next();
    }
  }
  copy_up_to(type.tokens().last);
  return out;
}

}  // namespace platform

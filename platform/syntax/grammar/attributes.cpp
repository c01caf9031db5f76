/*
 * Parses attributes, keeping a path and, for the list form, the raw group for later readers.
 */
#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// path    path(any tokens)    path = value
void attribute_content(Parser& p) {
  p.node(NodeKind::Path, plain_path);
  if (p.eat("=")) {
    embedded_expression(p);
  } else if (p.at_group()) {
    // One bump takes the whole group, since its tokens need not follow any grammar.
    p.node(NodeKind::AttributeList, [](Parser& p) { p.bump(); });
  }
}

}  // namespace

// #[a] #[b(c)]
void outer_attributes(Parser& p) {
  while (p.at("#")) {
    const auto node = p.start();
    p.bump();
    p.group("[", attribute_content);
    p.finish(node, NodeKind::Attribute);
  }
}

// #![a] #![b(c)]
void inner_attributes(Parser& p) {
  // Looking past the `#` leaves an outer attribute, such as one on the first match arm, for
  // `outer_attributes`.
  while (p.at("#") && p.next().at("!")) {
    p.bump();
    p.bump();
    p.group("[", attribute_content);
  }
}

}  // namespace platform::grammar

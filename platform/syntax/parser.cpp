/*
 * Moves a cursor through the input and copies what it takes into a flat tree of tokens and nodes,
 * as directed by the grammar's rules. A failure records its error and sends the cursor to the end,
 * so rules need not check for it and loops over a group stop. descend() enters a group and returns
 * behind it, and or_raw() copies tokens as they are where its rule fails.
 */
#include "platform/syntax/parser.hpp"

namespace platform {

class Parser::Checkpoint {
 public:
  explicit Checkpoint(const Parser& parser)
      : position_(parser), tokens_(parser.tree_.tokens.size()), nodes_(parser.tree_.nodes.size()) {}

  void restore(Parser& parser) const {
    parser.move_to(position_);
    parser.tree_.tokens.truncate(tokens_);
    parser.tree_.nodes.truncate(nodes_);
    parser.error_ = {};
  }

 private:
  Cursor position_;
  std::size_t tokens_;
  std::size_t nodes_;
};

Parser::Level::Level(Parser& parser) : parser_(parser) {
  if (++parser.depth_ > kMaxDepth) parser.fail(SyntaxError::Kind::TooDeep, "");
}

void Parser::fail(const char* construct) { fail(SyntaxError::Kind::ExpectedConstruct, construct); }

void Parser::fail(SyntaxError::Kind kind, const char* expected) {
  // Rules go on after a failure and fail again at the end, so the first error is the one to keep.
  if (failed()) return;
  error_ = {kind, expected, at_end() ? group_close_ : lexeme().first};
  move_to(to_end());
}

// Whatever touched these tokens in the input, they come out joined to each other and nothing else.
void Parser::take_joined(TokenRange tokens) {
  // The three tokens of `<<=` get true, true, false. A `>` that eat_char() splits from `>>` gets
  // false.
  for (const Token& token : tokens) tree_.tokens.push(token).joint = &token + 1 != tokens.last;
  move_to(after(tokens));
}

void Parser::bump() {
  if (!at_group()) return take_joined(lexeme());
  tree_.tokens.append(lexeme());
  move_to(next());
}

bool Parser::eat(const char* text) { return eat_any({text}); }

bool Parser::eat_any(std::initializer_list<const char*> texts) {
  if (!at_any(texts)) return false;
  bump();
  return true;
}

bool Parser::eat_char(char c) {
  if (!at_char(c)) return false;
  take_joined({lexeme().first, lexeme().first + 1});
  return true;
}

void Parser::expect(const char* text) {
  if (!eat(text)) fail(SyntaxError::Kind::ExpectedToken, text);
}

void Parser::group(const char* delimiter, Rule content) {
  if (!at(delimiter)) return fail(SyntaxError::Kind::ExpectedToken, delimiter);
  descend(lexeme(), content, /*repeated=*/false);
}

void Parser::list(const char* delimiter, Rule element) {
  if (!at(delimiter)) return fail(SyntaxError::Kind::ExpectedToken, delimiter);
  descend(lexeme(), element, /*repeated=*/true);
}

void Parser::whole_fragment(Rule content) { descend(fragment(), content, /*repeated=*/false); }

void Parser::descend(TokenRange group, Rule rule, bool repeated) {
  const Cursor rest = after(group);
  const Token* const outer_close = group_close_;
  group_close_ = group.last - 1;
  tree_.tokens.push(*group.first);
  move_to(Cursor(group.content()));

  // The opening delimiter is already out, so recovery keeps it and replaces only the content.
  const Checkpoint start(*this);
  if (repeated) {
    while (!at_end()) {
      rule(*this);
      if (!at_end()) expect(",");
    }
  } else {
    rule(*this);
    if (!at_end()) fail("the end of the group");
  }
  // Within or_raw(), a group that failed is copied here, and parsing goes on behind it.
  if (tolerant_) recover(start, nullptr);

  tree_.tokens.push(*group_close_);
  group_close_ = outer_close;
  // A failure that remains must stop the outer group too.
  move_to(failed() ? rest.to_end() : rest);
}

void Parser::or_raw(Rule rule, const char* terminator) {
  // An earlier error has to survive, and recover() would clear it.
  if (failed()) return;
  const Checkpoint start(*this);
  const bool was_tolerant = tolerant_;
  tolerant_ = true;
  rule(*this);
  tolerant_ = was_tolerant;
  if (!at_end() && (terminator == nullptr || !at(terminator))) fail("the end of the expression");
  recover(start, terminator);
}

// Takes back what was parsed since `start`, if that failed, and copies the tokens instead.
void Parser::recover(const Checkpoint& start, const char* terminator) {
  if (!failed() || error_.kind == SyntaxError::Kind::TooDeep) return;
  // A terminator before the unknown syntax belongs to what did parse, as in `f::<A, B>()`.
  const Token* const unknown = error_.found;
  // This clears error_, so `unknown` has to be read first.
  start.restore(*this);
  while (!at_end()) {
    if (terminator != nullptr && at(terminator) && lexeme().first >= unknown) break;
    const TokenRange tree = at_fragment() ? fragment() : lexeme();
    tree_.tokens.append(tree);
    move_to(after(tree));
  }
}

Parser::Marker Parser::start() {
  const Marker marker = mark();
  tree_.nodes.push().first_token = static_cast<std::uint32_t>(tree_.tokens.size());
  return marker;
}

void Parser::finish(Marker start, NodeKind kind) {
  const auto index = static_cast<std::size_t>(start);
  Node& node = tree_.nodes[index];
  node.kind = kind;
  node.end_token = static_cast<std::uint32_t>(tree_.tokens.size());
  // For a node at index 4 in a tree that now has 7 nodes, 7 - 4 - 1 = 2 descendants. They must all
  // be added between start() and finish().
  node.descendants = static_cast<std::uint32_t>(tree_.nodes.size() - index - 1);
}

void Parser::node(NodeKind kind, Rule rule) {
  const Marker marker = start();
  rule(*this);
  finish(marker, kind);
}

Parser::Marker Parser::mark() const { return static_cast<Marker>(tree_.nodes.size()); }

void Parser::not_a_type(Marker mark) {
  const auto index = static_cast<std::size_t>(mark);
  // Only the first node since the mark changes: in `Item<A> = T`, `Item<A>` becomes a Path and `A`
  // stays a NamedType. There may be no such node, hence the bounds check.
  if (index < tree_.nodes.size() && tree_.nodes[index].kind == NodeKind::NamedType) {
    tree_.nodes[index].kind = NodeKind::Path;
  }
}

}  // namespace platform

#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// 'a    T
void captured_parameter(Parser& p) {
  if (p.at_lifetime()) return lifetime(p);
  segment_name(p);
}

// Trait<T>    ?Sized    for<'a> Fn(&'a T)
void trait_bound(Parser& p) {
  eat_binder(p);
  // Unstable, but a definition that the compiler accepts must parse: `~const`, `[const]`,
  // `const`, `async` and `!`.
  p.eat("~");
  p.eat_any({"const", "["});
  if (p.at("async") && at_segment(p.next())) p.bump();
  p.eat("!");
  if (p.at("?")) p.node(NodeKind::Maybe, [](Parser& p) { p.bump(); });
  eat_binder(p);
  p.node(NodeKind::Path, type_path);
}

// 'a    use<'a, T>    Trait    (Trait)
void bound(Parser& p) {
  const Parser::Level level(p);
  if (p.at_lifetime()) return lifetime(p);
  if (p.eat("use")) return angle_list(p, captured_parameter);
  if (p.at("(")) return p.group("(", bound);
  trait_bound(p);
}

}  // namespace

bool at_bound(const Cursor& c) {
  return at_segment(c) || c.at_lifetime() ||
         c.at_any({"::", "?", "(", "for", "use", "~", "const", "[", "!"});
}

// A + 'a + B +    or nothing
void bounds(Parser& p) {
  while (at_bound(p)) {
    p.node(NodeKind::Bound, bound);
    if (!p.at_char('+')) break;
    p.node(NodeKind::Plus, [](Parser& p) { p.eat_char('+'); });
  }
}

}  // namespace platform::grammar

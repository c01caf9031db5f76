#include "platform/syntax/grammar/grammar.hpp"

namespace platform::grammar {
namespace {

// a    Vec<T>    Vec::<T>    Fn(A) -> B
void type_segment(Parser& p) {
  segment_name(p);
  if (p.at("::") && (at_opening_angle(p.next()) || p.next().at("("))) p.bump();
  if (at_opening_angle(p)) {
    generic_arguments(p);
  } else if (p.at("(")) {
    signature_types(p);
  }
}

// a    size_of::<T>
void value_segment(Parser& p) {
  segment_name(p);
  if (p.at("::") && at_opening_angle(p.next())) {
    p.bump();
    generic_arguments(p);
  }
}

// a::b    ::a::b
void segments(Parser& p, Parser::Rule segment) {
  p.eat("::");
  do {
    segment(p);
  } while (p.eat("::"));
}

// <T>    <T as Trait>    or nothing
void qualified_self(Parser& p) {
  if (!p.eat_char('<')) return;
  type(p);
  if (p.eat("as")) {
    const Parser::Level level(p);
    segments(p, type_segment);
  }
  if (!p.eat_char('>')) p.fail("`>`");
  if (!p.at("::")) p.fail("`::`");
}

}  // namespace

// `<=` and `<<=` open nothing: `a as u8 <= b` is a comparison.
bool at_opening_angle(const Cursor& c) { return c.at_any({"<", "<<"}); }

bool at_segment(const Cursor& c) {
  return c.at_name() || c.at_any({"self", "Self", "super", "crate", "$crate"});
}

bool at_path(const Cursor& c) { return at_segment(c) || c.at("::") || at_opening_angle(c); }

void segment_name(Parser& p) {
  if (!at_segment(p)) return p.fail("an identifier");
  p.bump();
}

// a::b, without arguments. Keywords count as segments here, for `#[unsafe(no_mangle)]`.
void plain_path(Parser& p) {
  segments(p, [](Parser& p) {
    if (!p.at_word()) return p.fail("an identifier");
    p.bump();
  });
}

// std::vec::Vec<T>    <T as Iterator>::Item
void type_path(Parser& p) {
  qualified_self(p);
  segments(p, type_segment);
}

// Vec::<T>::new    <T as Default>::default
void value_path(Parser& p) {
  qualified_self(p);
  segments(p, value_segment);
}

// !(any tokens)
bool eat_macro_arguments(Parser& p) {
  if (!p.at("!") || !p.next().at_group()) return false;
  p.bump();
  p.bump();
  return true;
}

}  // namespace platform::grammar

// Where the types and the lifetimes are, in all that can stand inside a type.
//
// In each case a backtick marks the lifetimes and the `T`s that must be rewritten; all else must
// stay. Syntax that the grammar fails on stays raw, which shows as a mark that was not rewritten.
#include "tests/unit/cases.hpp"

namespace {

std::string without_blanks(std::string text) {
  // The expansion puts blanks between tokens that the cases do not have, so both sides are
  // stripped before they are compared. Only the order and text of the tokens count.
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text;
}

// Builds two texts from one marked type: the input without marks, and the result with each marked
// name replaced. From "&`'a mut `T" come `&'a mut T` and `&'vq_inner mut TVQParamC`. An unmarked
// name is the same in both, so rewriting one that should stay fails too.
void expect_marks_rewritten(const std::string& marked) {
  std::string written;
  std::string expected;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] != '`') {
      written += marked[i];
      expected += marked[i];
      continue;
    }
    // The set holds just the letters of the marked names, such as `T`, `'a`, `'l`, `'_` and
    // `'static`; a new name may need more letters here. The character after a name must lie
    // outside the set. When a name ends the text, `end` is npos and substr stops at the end by
    // itself.
    const std::size_t end = marked.find_first_not_of("'Tabcilst_", i + 1);
    const std::string name = marked.substr(i + 1, end - i - 1);
    written += name;
    // Whatever is not `T` is a lifetime. Loop labels, `'static` and lifetimes bound by `for` get
    // the same new name as `'a`.
    expected += name == "T" ? "TVQParamC" : "'vq_inner";
    // Leaves `i` on the last character of the name, and the loop's own step then moves past it.
    // For a mark at 1 before `'a`, `i` becomes 3 and the next round starts at 4.
    i += name.size();
  }
  EXPECT_EQ(without_blanks(source_type(written)), without_blanks(expected)) << "for " << marked;
}

void expect_types(std::initializer_list<const char*> types) {
  for (const char* type : types) expect_marks_rewritten(type);
}

// The last statement shows that the block as a whole was understood.
void expect_blocks(std::initializer_list<std::string> blocks) {
  // An array length is a place where a type can hold a block. The added `;` ends the last
  // statement of the case, which therefore needs none of its own.
  for (const std::string& block : blocks) expect_marks_rewritten("[u8; {" + block + "; 0 as `T}]");
}

TEST(Grammar, Types) {
  // Only a `T` that is a whole type path is rewritten. It stays in `T::A`, `::T`, `T<u8>` and
  // `r#T`, as the name of a parameter or an associated type, and as a trait in `T + 'a`. Macro
  // arguments stay as written, but the value in `#[a = 1 as T]` is parsed.
  expect_types({
      "(`T, U, &`'a mut `T, &`'static str, &`'_ str, &u8, *const `T, *mut [`T], (`T), (), !, _)",
      "Cow<`'a, [`T; T], Option<Option<`T>>,>",
      "(T::A, ::T, T<u8>, a::T, r#T, $crate::T, T::<`T>::A<`'a>)",
      "(<`T>::A, <`T as T>::A, <<`T as A<`T>>::B as C>::D)",
      "(m!(T, &'a str), T![], a::m! { 'a })",
      "for<`'b: `'a> unsafe extern \"C\" fn(T: `T, _: &`'b u8, #[a(T)] `T, ...) -> `T",
      "fn(#[a = 1 as `T] u8)",
      "Box<dyn for<`'b> Fn(&`'b `T) -> `T + T + (T) + `'a +>",
      "(Box<T + `'a>, Box<`'a + T>, Box<(T) + Send>, Box<for<`'b> T + Send>, Box<Fn(`T)>, dyn)",
      "impl ?Sized + Tr<`T> + use<`'a, T, Self>",
      "Tr<T = `T, T<`'a, `T> = u8, T: T + A<`T> + `'a, T = 3, T = { 1 as `T }>",
      "A<1, -1, true, \"s\", { T }, { size_of::<`T>() }, `T>",
  });
}

TEST(Grammar, UnstableTypes) {
  expect_types({
      "(&`'a pin mut `T, unsafe<`'b> &`'b `T)",
      "dyn ~const A<`T> + [const] B + const C + async Fn(`T) + !D + E<f(..): F<`T>>",
  });
}

TEST(Grammar, Expressions) {
  // A `T` in an expression is a value and stays, while one after `as`, in a turbofish or in
  // `<T>::` is a type. After `as T` a `<=` must be read as a comparison and not as the start of
  // arguments. `m! { 'a }` ends its statement, so the `<` after it opens a path, but a `.` carries
  // the call on.
  expect_blocks({
      "T + -T * !T / *T % &T ^ &mut T | &raw const T & raw << T >> T && T || T == T",
      "a = b; a += 1; a <<= 1; a >>= 1; a != b; a <= b; a >= b; a < T; T > a; (a, _) = b",
      "a as `T + 1; a as `T <= b; a as *const `T as &`'a dyn A; a as Vec<`T> > b",
      "(.., a.., ..a, a..=1 as `T, ..=a, (), (1 as `T,)); [.., 1 as `T]; [0 as `T; 1 as `T]",
      "T::LEN; T::f::<`T>(); <`T>::f(); <`T as T>::A; Vec::<`T>::new(1 as `T)[1 as `T]; ::T",
      "a.T.f::<`T>(1 as `T)?.0.1.await.0. f()",
      "T { T: 1 as `T, 0: a, T, #[a] b, ..c as `T }; S::<`T> {}; T { a: 1 as `T, .. } = b",
      "m!(T, 'a); m![1 as T]; m! { 'a } <`T>::f(); m! {}.f::<`T>()",
      "|| a; move |T, b: `T, (c, d): (&`'a u8, `T),| a as `T; |a| -> `T { 1 as `T }; |a| |b| c",
      "async { 1 as `T }.await; async move {}; async move |a: `T| a; const { 1 as `T }",
      "return; return 1 as `T; break; break `'l; break `'l 1 as `T; continue `'l",
      "break `'l: loop {}; #[a] f(#[b] 1 as `T)",
      "let (async, dyn, try, union, safe, raw, gen, macro_rules) = async + union.a + safe",
  });
}

TEST(Grammar, ControlFlow) {
  // In a condition `T {` opens the body, and a struct literal needs parentheses around it. A
  // statement that ends in a block is over at its brace, so `<`, `|` and `&&` after it begin the
  // next one, while `.f` continues it. Match arms follow the same rule, so `A => {}` needs no
  // comma.
  expect_blocks({
      "if T { 1 as `T } else if let T(a) = T && (T { a: 1 as `T }).b { `'l: {} } else { 1 as `T }",
      "`'l: while let Some(a) = T { break `'l } `'b: loop { continue `'b } while break { 1 as `T }",
      "`'l: for (a, b) in T.. { 1 as `T } for <`T>::A in |a| T { 1 as `T }",
      "match T { #![a] #[b] T if T { a } == 1 as `T => 1 as `T, A => {} B => if a {} _ => {}.a }",
      "match a { A => {} <`T>::B => {}, (a, b) => match b {} [c] => m! {}, | C | D => 1 as `T }",
      "{} <`T>::f(); if a {} |b: `T| c; unsafe {} &&(1 as `T); match a {}.f::<`T>() < T",
      "#![a] ;; let a; let b: `T; let T(c): &`'a `T = 1 as `T else { return 1 as `T }",
  });
}

TEST(Grammar, Patterns) {
  // A bare `T` in a pattern is a binding, a constant or a struct name and stays. Types turn up
  // only inside paths, as in `<T>::MAX` at the end of a range.
  expect_blocks({
      "let (T, ref a, ref mut b, mut c, d @ T::<`T>(..), &e, &&mut (f, _), [g, h @ ..]) = a",
      "let (-1..=1, 'a'..'z', 1.., ..=9, 0...9, T..=<`T>::MAX, true | \"s\", m!(T)) = a",
      "let T { T: <`T>::A, 0: _, ref mut b, #[a] T, .. } = a",
  });
}

TEST(Grammar, Items) {
  // Rewriting goes by name and not by scope: the declared `T` of an inner item stays, yet its uses
  // as a type are rewritten. `impl T {}` names a type, but in `impl T<T> for` the first `T` is a
  // trait. Neighbouring literals without a comma between them form one block.
  expect_blocks({
      "pub(crate) const unsafe extern \"C\" fn T<`'b, T: A<`T> = `T, const N: `T = T>"
      "(T: `T, (a, b): &`'b u8, S::<A, `T>(c): `T) -> impl A + `'b where `T: `'b, `'b: `'a {}",
      "async fn f() { 1 as `T } const fn g() {} unsafe fn h() {} extern fn i() {}",
      "struct T<`'b>(&`'b `T); enum T { T(`T) = 1 as `T } union T { T: `T } struct T { T: `T }",
      "const T: `T = 1 as `T; const _: () = (); static mut T: &`'static `T = T;",
      "type T<`'b> where `T: A = &`'b `T;",
      "unsafe trait T<U>: T + `'static where Self: A<`T> { #![a] type T<`'b>: A<`T> where `T: B;"
      "const T: `T; fn f(&`'b mut self, `T, A<u8, `T>); fn g(mut self: Box<`T>) {} m!(T); }",
      "unsafe impl<`'b> T for `T where `T: A { pub type T = `T where `T: B; fn f(mut self) {} }",
      "impl `T {} impl T<`T> for &`'a `T {} impl dyn T + `'a { m! { T } const A: `T = 1; }",
      "use T; use ::a::{self, T as _, b::*, {c}}; extern crate T as a; extern crate self as b;",
      "mod T; pub mod a { #![a] #[b] type A = `T; } macro_rules! T { ($a:ty) => { &'a T } }",
      "unsafe extern \"C\" { pub safe fn f(a: `T, ...); safe static A: `T; unsafe static B: `T; }",
  });
}

TEST(Grammar, UnknownSyntaxStaysRawInItsSmallestGroup) {
  // In the second case only the inner parentheses stay raw, and the arguments on both sides are
  // still rewritten. In the third the raw braces include `1 as T`, although it stands before the
  // part that fails.
  expect_types({
      "[&`'a `T; 1 as T + builtin # new('a)]",
      "[u8; f(1 as `T, (do yeet 1 as T), 1 as `T)]",
      "A<`T, { 1 as T; become f() }, `'a>",
      "[u8; { let a: `T = { a.match { _ => 1 as T } }; 1 as `T }]",
  });
  // Raw text keeps its punctuation joined, so `<=>` comes out in one piece.
  EXPECT_EQ(source_type("[u8; a <=> b]"), "[ u8 ; a <=> b ]");
}

TEST(Grammar, Fragments) {
  // The marks `«` and `»` are compared too, so a group around a type or an expression must come
  // back in its place as well as have its content rewritten.
  expect_types({
      "(«`T», &«dyn A<`T> + `'a», «Vec<««`T»»>», «&`'a u8», <«`T» as A>::B)",
      "(Box<«T» + `'a>, Box<«A<`T> + `'a»>, A<«dyn B<`T>»>, A<«T» = «`T»>)",
      "A<«1», «-1», «{ 1 as `T }», «N * 2», «(1 + 2) * 3», `T>",
      "[u8; «1 as `T» + «a as `T» < «{ 1 as `T }» + «T».f::<`T>()]",
  });
  // A struct literal inside a group may stand as a condition without parentheses, since the group
  // shows where it ends.
  expect_blocks({
      "if «T { a: 1 as `T }» «{ 1 as `T }» «{}» <`T>::f()",
      "«T» { a: 1 as `T }; «m»!(T); let («A | B::<`T>», «T»(a), «1»..=«2») = a",
      "impl «T» for «`T» {}",
  });
  // Around anything but a type, an expression or a pattern, the group itself means nothing.
  expect_cases(source_type, {
                                {"&«'a» A<«'a»>", "& 'vq_inner A < 'vq_inner >"},
                                {"dyn «A<T>» + «'a»", "dyn A < TVQParamC > + 'vq_inner"},
                                {"(«m»!(«'a»), «T»::A)", "( m ! ( « 'a » ) , T :: A )"},
                                {"[u8; «'l»: { «let a: T = 1» «pub» fn f() {} «struct A(T);» }]",
                                 "[ u8 ; 'vq_inner : { let a : TVQParamC = 1 pub fn f ( ) { } "
                                 "struct A ( TVQParamC ) ; } ]"},
                            });
}

}  // namespace

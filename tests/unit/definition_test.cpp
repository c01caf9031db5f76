/*
 * Expands struct and enum definitions and compares an excerpt of the generated text with the
 * expected tokens. Each test gives expect_cases a table of inputs and results, plus the function
 * that cuts out the excerpt. Visibility is judged by the field's type, field lookup by the match
 * pattern, and punctuation by the impl parameters and the field's type.
 */
#include "tests/unit/cases.hpp"

namespace {

// The pattern of the last arm shows which fields the parser found.
std::string last_pattern(const std::string& definition) {
  const std::string arms = between(support::expand(definition), "match * this { ", " => ");
  // Each arm of the enum starts with `E :: `, so its last occurrence begins the last arm. A
  // struct's pattern has no such prefix and is returned whole.
  const std::size_t last = arms.rfind("E :: ");
  return last == std::string::npos ? arms : arms.substr(last);
}

TEST(Definition, VisibilityIsToldFromATupleType) {
  const auto field_type = [](const std::string& field) {
    return between(support::expand("pub(crate) struct S<'a, T>(" + field + ");"), "=> { S ( < ",
                   " as vornquil");
  };
  // In `pub (crate::A<T>)` the `::` after `crate` makes the parentheses a type. In `pub(crate)
  // (T)` the first group belongs to the visibility and only `( T )` is left as the type.
  expect_cases(field_type, {
                               {"pub (T, T)", "( T , T )"},
                               {"pub (crate::A<T>)", "( crate :: A < T > )"},
                               {"pub (self::A, T)", "( self :: A , T )"},
                               {"pub(crate) (T)", "( T )"},
                               {"pub(self) T", "T"},
                               {"pub(super) T", "T"},
                               {"pub(in $crate::a) T", "T"},
                               {"«pub(crate)» «T»", "« T »"},
                               {"«pub» «(T, T)»", "« ( T , T ) »"},
                               {"«» «T»", "« T »"},
                           });
}

TEST(Definition, FieldsAreFoundAmongAllThatSurroundsThem) {
  const std::string tuple = "S ( ref __binding_0 , )";
  const std::string named = "S { a : ref __binding_0 , }";
  // Braces inside a bound or a discriminant must not pass for the body, nor the comma in `f::<X,
  // Y>()` for the end of a variant.
  expect_cases(
      last_pattern,
      {
          {"«» struct S<'a>(u8) where for<'b> &'b u8: A<'b> + 'a, 'a: 'static,;", tuple},
          {"struct S<'a: 'static +> where [u8; { struct X { b: u8 } 1 }]:, { a: u8 }", named},
          {"struct S<'a> where;", "S"},
          {"struct S<'a, const A: i8 = -1, const B: u8 = { 1 }, const C: u8 = B>(u8,);", tuple},
          {"struct S<«'a», const A: u8 = «1 + 1»> { «» a:::a::B }", named},
          {"struct S<'a> { unsafe a: u8 = f::<A, B>() }", named},
          {"struct S<'a> { r#type: u8, async: u8 }",
           "S { r#type : ref __binding_0 , async : ref __binding_1 , }"},
          {"enum E<'a> where 'a: 'a { A = 1 << 2, B = f::<X, Y>() | 1, C(u8) = 3 }",
           "E :: C ( ref __binding_0 , )"},
          {"enum E<'a> { A = f::<X, Y>() + builtin # new(1), #[a] B = { struct X(u8); 1 }, }",
           "E :: B"},
      });
}

TEST(Definition, PunctuationIsJoinedOnlyInsideAnOperator) {
  // The `>=` in `Into<u8>= u8` is a closing `>` and the `=` of a default, which the impl leaves
  // out. Arguments of attributes and macros are not split, so `,<<` stays joined.
  expect_cases(
      impl_parameters,
      {
          {"struct S<T: Into<u8>= u8,U:A<B<C>>=u8>;", "T : Into < u8 > , U : A < B < C > >"},
          {"struct S<T:?Sized+::a::B<*const!>+=u8>;", "T : ? Sized + :: a :: B < * const ! > +"},
          {"struct S<#[a(&&b,<<)]T:A<m!(>>=,&&)>>;",
           "# [ a ( && b ,<< ) ] T : A < m ! ( >>=,&& ) >"},
      });
  // `2&&&&b` is one `&&` operator and then two borrows, hence `&& & & b`.
  expect_cases(source_type, {
                                {"&&'a Vec<Vec<U>>", "& & 'vq_inner Vec < Vec < U > >"},
                                {"Option<<U as Tr>::A>", "Option < < U as Tr > :: A >"},
                                {"fn(u8,...)->!", "fn ( u8 , ... ) -> !"},
                                {"A<-1,B=&u8>", "A < - 1 , B = & u8 >"},
                                {"[u8;1<<-a>>2&&&&b]", "[ u8 ; 1 << - a >> 2 && & & b ]"},
                                {"[u8;{a>>=f::<B<C>>();||..=-1}]",
                                 "[ u8 ; { a >>= f :: < B < C > > ( ) ; | | ..= - 1 } ]"},
                            });
}

}  // namespace

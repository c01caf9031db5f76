/*
 * Pins down the impl generated when a type has a lifetime or a may-borrow parameter. The helpers
 * cut the where clause or the match body out of the expansion, so that a test can compare just the
 * part it is about.
 */
#include "tests/unit/cases.hpp"

namespace {

std::string converts(const std::string& target, const std::string& source, int index) {
  return "< " + target + " as vornquil :: VornQuil < 'vq , " + source +
         " >> :: vorn_quil ( __binding_" + std::to_string(index) + " )";
}

std::string where_clause(const std::string& definition) {
  return between(support::expand(definition), " where ", " { fn vorn_quil");
}

// The last `} } }` close the match, the function and the impl, so what remains is the arms.
std::string match_body(const std::string& definition) {
  return between(support::expand(definition), "match * this { ", " } } }");
}

// `s` holds a lifetime and `t` is a parameter, so both are converted, but only `t` needs a bound.
// `c` is cloned on account of its attribute.
TEST(Borrowing, AStructWithFieldsOfEveryKind) {
  const std::string expected =
      "impl < 'vq , 'vq_inner , T > vornquil :: VornQuil < 'vq , Msg < 'vq_inner , T >> "
      "for Msg < 'vq , T > where T : vornquil :: VornQuil < 'vq , T > , "
      "{ fn vorn_quil ( this : & 'vq Msg < 'vq_inner , T > ) -> Self { match * this { "
      "Msg { s : ref __binding_0 , n : ref __binding_1 , t : ref __binding_2 , "
      "c : ref __binding_3 , } => { Msg { s : " +
      converts("& 'vq str", "& 'vq_inner str", 0) +
      " , n : * __binding_1 , t : " + converts("T", "T", 2) +
      " , c : __binding_3 . clone ( ) , } } } } }";
  const std::string fields = "{ s: &'a str, n: u32, t: T, #[vornquil(clone)] c: Vec<T> }";
  // In the second case the default, the attribute and bound on the lifetime, the const parameter
  // and the where clause leave no trace in the impl.
  expect_cases(
      support::expand,
      {
          {"struct Msg<'a, T>" + fields, expected},
          {"struct Msg<T = u8, #[a] 'a: 'static, const N: u8> where T: Clone" + fields, expected},
      });
}

// `?Sized` goes and `Bar` stays. The field's bound is on `Box<T>` as a whole, and the mirror gets
// one of its own, with `'vq_inner` and `T` as arguments.
TEST(Borrowing, AMayBorrowParameterWithoutALifetime) {
  EXPECT_EQ(
      support::expand("#[vornquil(may_borrow(T))] struct Wrap<T: ?Sized + Bar> { inner: Box<T> }"),
      "impl < 'vq , 'vq_inner , T : Bar , TVQParamC > vornquil :: VornQuil < 'vq , "
      "Wrap < TVQParamC >> for Wrap < T > where Box < T > : vornquil :: VornQuil < 'vq , "
      "Box < TVQParamC > > , TVQParamC : vornquil :: VornQuil < 'vq_inner , T > , "
      "{ fn vorn_quil ( this : & 'vq Wrap < TVQParamC > ) -> Self { match * this { "
      "Wrap { inner : ref __binding_0 , } => { Wrap { inner : " +
          converts("Box < T >", "Box < TVQParamC >", 0) + " , } } } } }");
}

// Numbering starts afresh in each variant, so `n` in `B` is `__binding_0` again. The attribute and
// the `= 2` of `C` are not repeated.
TEST(Borrowing, AnEnumHasAnArmForEachVariant) {
  EXPECT_EQ(support::expand("enum E<'a> { A(&'a [u8]), B { n: u16 }, #[a] C = 2 }"),
            "impl < 'vq , 'vq_inner , > vornquil :: VornQuil < 'vq , E < 'vq_inner , >> "
            "for E < 'vq , > where { fn vorn_quil ( this : & 'vq E < 'vq_inner , > ) -> Self { "
            "match * this { E :: A ( ref __binding_0 , ) => { E :: A ( " +
                converts("& 'vq [ u8 ]", "& 'vq_inner [ u8 ]", 0) +
                " , ) } E :: B { n : ref __binding_0 , } => { E :: B { n : * __binding_0 , } } "
                "E :: C => { E :: C } } } }");
  expect_cases(match_body, {
                               {"enum E<'a> {}", ""},
                               {"struct S<'a>;", "S => { S }"},
                               {"struct S<'a> {}", "S { } => { S { } }"},
                               {"struct S<'a>();", "S ( ) => { S ( ) }"},
                           });
  EXPECT_TRUE(match_body("struct S<'a>(A, A, A, A, A, A, A, A, A, A, A);")
                  .ends_with("* __binding_9 , * __binding_10 , ) }"));
}

// `U` is the type of two fields and is bound twice. In `Tri` the mirror bounds follow the
// declaration, `A` then `B`, and not the list in the attribute; `B` gets its bound without being
// in any field.
TEST(Borrowing, FieldBoundsComeInOrderAndBeforeMirrorBounds) {
  const auto bound = [](const std::string& type, const std::string& arguments) {
    return type + " : vornquil :: VornQuil < " + arguments + " > ,";
  };
  expect_cases(where_clause, {
                                 {"enum P<'a, T, U> { A(&'a T), B(U, U) }",
                                  bound("& 'vq T", "'vq , & 'vq_inner T") + " " +
                                      bound("U", "'vq , U") + " " + bound("U", "'vq , U")},
                                 {"#[vornquil(may_borrow(B, A))] struct Tri<A, X, B>(X, A);",
                                  bound("X", "'vq , X") + " " + bound("A", "'vq , AVQParamC") +
                                      " " + bound("AVQParamC", "'vq_inner , A") + " " +
                                      bound("BVQParamC", "'vq_inner , B")},
                             });
}

// `'static` does not count as a lifetime here, so the bound has `'vq` on both sides, whereas `&'a
// T` would have `'vq_inner` in the source. The conversion in the body uses `'vq_inner` all the
// same.
TEST(Borrowing, AStaticLifetimeIsRewrittenButMakesNoDifferenceToTheBound) {
  const std::string definition = "struct S<'a, T>(&'static T);";
  EXPECT_EQ(where_clause(definition), "& 'vq T : vornquil :: VornQuil < 'vq , & 'vq T > ,");
  EXPECT_EQ(between(match_body(definition), "{ S ( ", " , ) }"),
            converts("& 'vq T", "& 'vq_inner T", 0));
}

TEST(Borrowing, WhatAFieldNamesDecidesHowItIsRebuilt) {
  // The `'a` and `B` make the impl a borrowing one whatever `type` is. An output that fits neither
  // pattern is returned whole, to show in the failure.
  const auto treatment = [](const std::string& type) -> std::string {
    const std::string output =
        support::expand("#[vornquil(may_borrow(B))] struct S<'a, T, B>(" + type + ");");
    if (output.find("{ S ( * __binding_0 , ) }") != std::string::npos) return "copied";
    if (output.find("vorn_quil ( __binding_0 )") == std::string::npos) return output;
    // `B` has a mirror, whose bound comes last. If it directly follows `where`, the field added
    // none.
    return output.find("where BVQParamC :") != std::string::npos ? "converted" : "bound";
  };
  // `T::A` and `::T` are not bare names, and neither the length in `[u8; T]` nor the tokens of
  // `m!` count as types.
  for (const char* type :
       {"u32", "Self", "&str", "&'static str", "Box<dyn Tr + 'static>", "T::A", "B::A", "::T",
        "r#T", "T<>", "[u8; T]", "m!(T, &'a str)", "Tr<T = u8>"}) {
    EXPECT_EQ(treatment(type), "copied") << type;
  }
  for (const char* type : {"&'a str", "&'_ str", "&'static Cow<'a, str>", "for<'b> fn(u8)",
                           "dyn Tr<'a>", "[u8; 'l: { 1 }]"}) {
    EXPECT_EQ(treatment(type), "converted") << type;
  }
  for (const char* type : {"T", "B", "Vec<T>", "<T>::A", "<u8 as Tr<B>>::A", "fn() -> T",
                           "Box<dyn Iterator<Item = B>>", "[u8; size_of::<T>()]"}) {
    EXPECT_EQ(treatment(type), "bound") << type;
  }
}

// The mirror has the span of the declaration, 35, even where it replaces the `T` at 59. The
// reversed bounds keep their spans, but the `+` between them is a new one without any.
TEST(Borrowing, EveryTokenHasItsSpan) {
  const std::string target = "&@54 'vq (@58 T@59 ,@60 )";
  const std::string source = "&@54 'vq_inner (@58 TVQParamC@35 ,@60 )";
  EXPECT_EQ(support::expand_with_spans(
                "enum E<'a, #[vornquil(may_borrow)] T: A + B> { V { a: &'a (T,) } }"),
            "impl < 'vq , 'vq_inner , T@35 :@36 B@42 + A@38 , TVQParamC@35 > vornquil :: VornQuil "
            "< 'vq , "
            "E@5 < 'vq_inner , TVQParamC@35 >> for E@5 < 'vq , T@35 > where " +
                target + " : vornquil :: VornQuil < 'vq , " + source +
                " > , TVQParamC@35 : vornquil :: VornQuil < 'vq_inner , T@35 > , "
                "{ fn vorn_quil ( this : & 'vq E@5 < 'vq_inner , TVQParamC@35 > ) -> Self { match "
                "* this { "
                "E@5 :: V@47 { a@51 : ref __binding_0@call:51 , } => { E@5 :: V@47 { a@51 : " +
                converts(target, source, 0) + " , } } } } }");
}

TEST(Borrowing, ABindingIsLocatedAtTheFirstTokenOfItsField) {
  const auto location = [](const std::string& fields) {
    const std::string output = support::expand_with_spans("struct S<'a>" + fields);
    // 12 is the length of `struct S<'a>`. For `{ pub a: u8 }` the offset is 14, and 14 - 12 = 2
    // leaves `pub a: u8 }`; stoul stops at the first character that is no digit.
    return fields.substr(std::stoul(between(output, "ref __binding_0@call:", "=>")) - 12);
  };
  expect_cases(location, {
                             {"{ #[a] pub a: u8 }", "#[a] pub a: u8 }"},
                             {"{ pub a: u8 }", "pub a: u8 }"},
                             {"{ «» a: u8 }", "a: u8 }"},
                             {"(&'a u8);", "&'a u8);"},
                         });
}

}  // namespace

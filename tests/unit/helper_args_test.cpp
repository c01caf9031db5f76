/*
 * Checks how the arguments `clone` and `may_borrow` are read from attributes on fields, types and
 * type parameters. Each helper builds a small struct around the attributes under test and looks at
 * one part of its expansion: whether `clone` occurs, or which impl parameters come out. A
 * parameter that may borrow shows by its mirror, a second parameter with the suffix `VQParamC`,
 * which comes after the declared ones.
 */
#include "tests/unit/cases.hpp"

namespace {

bool field_is_cloned(const std::string& attributes) {
  const std::string output = support::expand("struct S(" + attributes + " u8);");
  // An error has no `clone` in it either and would pass for a field that is not cloned, so the
  // output must first prove to be an impl.
  EXPECT_TRUE(output.starts_with("impl")) << output;
  return output.find("clone") != std::string::npos;
}

TEST(HelperArguments, CloneCountsOnlyAsAWholeArgument) {
  // The attribute's path is not checked, so `other(clone)` counts, and so do all three kinds of
  // brackets.
  for (const char* attributes :
       {"#[vornquil(clone)]", "#[other(clone)]", "#[a::b(clone)]", "#[vornquil[clone]]",
        "#[vornquil{clone}]", "#[a] #[b(c)] #[vornquil(clone)]", "#[«vornquil(clone)»]",
        "#[vornquil(«clone»)]", "#[«vornquil»(clone)]"}) {
    EXPECT_TRUE(field_is_cloned(attributes)) << attributes;
  }
  // Even a trailing comma makes `clone` more than the whole argument, and `r#clone` is a different
  // name.
  for (const char* attributes :
       {"", "#[vornquil(clone, other)]", "#[vornquil(clone,)]", "#[vornquil(clone())]", "#[clone]",
        "#[vornquil()]", "#[vornquil(r#clone)]", "#[doc = \"clone\"]", "#[vornquil = clone]"}) {
    EXPECT_FALSE(field_is_cloned(attributes)) << attributes;
  }
}

TEST(HelperArguments, ListsOnTheTypeNameTheParametersThatMayBorrow) {
  const auto parameters = [](const std::string& attributes) {
    return impl_parameters(attributes + " struct S<T, U, const N: usize>(T, U);");
  };
  // Mirrors follow the order of declaration and not of the list, and a name listed twice gets one.
  // Names that match no type parameter are passed over without an error. So is an argument that is
  // not exactly `may_borrow` and one bracketed list.
  expect_cases(
      parameters,
      {
          {"#[vornquil(may_borrow(U, T))]", "T , U , TVQParamC , UVQParamC"},
          {"#[vornquil(may_borrow(T))] #[other(may_borrow[U])]", "T , U , TVQParamC , UVQParamC"},
          {"#[vornquil(may_borrow{T, T,})]", "T , U , TVQParamC"},
          {"#[«vornquil(«may_borrow(«U»)»)»]", "T , U , UVQParamC"},
          {"#[vornquil(may_borrow(A, B, C, D, E, F, G, H, I, J, K, L, U))]", "T , U , UVQParamC"},
          {"#[vornquil(may_borrow())]", "T , U"},
          {"#[vornquil(may_borrow(X, N, r#T))]", "T , U"},
          {"#[vornquil(may_borrow)]", "T , U"},
          {"#[vornquil(may_borrow = T)]", "T , U"},
          {"#[vornquil(may_borrow(T), clone)]", "T , U"},
          {"#[vornquil(may_borrow(T)(U))]", "T , U"},
          {"#[vornquil(may_borrow «(T)»)]", "T , U"},
          {"#[vornquil(a::may_borrow(T))]", "T , U"},
          {"#[vornquil(::may_borrow(T))]", "T , U"},
          {"#[vornquil(r#may_borrow(T))]", "T , U"},
      });
}

std::string declared_as(const std::string& parameters) {
  return impl_parameters("struct S<" + parameters + ">;");
}

TEST(HelperArguments, OnlyTheHelperAttributeIsLeftOffAParameter) {
  // An attribute whose path is just `vornquil` is dropped even when its argument means nothing
  // here. `#[other(may_borrow)]` marks the parameter as well, but is kept.
  expect_cases(
      declared_as,
      {
          {"#[vornquil(may_borrow)] T", "T , TVQParamC"},
          {"#[a] #[«vornquil(may_borrow)»] #[b = 1] T", "# [ a ] # [ b = 1 ] T , TVQParamC"},
          {"#[other(may_borrow)] T", "# [ other ( may_borrow ) ] T , TVQParamC"},
          {"#[vornquil(may_borrow(T))] #[vornquil] #[vornquil = 1] T", "T"},
          {"#[a::vornquil] #[::vornquil] T", "# [ a :: vornquil ] # [ :: vornquil ] T"},
      });
}

TEST(HelperArguments, AMirrorIsNamedAfterItsParameter) {
  // The mirror drops `r#`, which would not be needed with the suffix. When a name is declared
  // twice and only the first is marked, no mirror is made.
  expect_cases(declared_as, {
                                {"#[vornquil(may_borrow)] r#type", "r#type , typeVQParamC"},
                                {"#[vornquil(may_borrow)] Größe", "Größe , GrößeVQParamC"},
                                {"#[vornquil(may_borrow)] T, T", "T , T"},
                            });
}

TEST(HelperArguments, AMayBorrowParameterLosesMaybeSizedAndHasItsBoundsReversed) {
  const auto with_bounds = [](const std::string& bounds) {
    return between(declared_as("#[vornquil(may_borrow)] T: " + bounds), "", " , TVQParamC");
  };
  // `Foo + ?Sized + Bar` loses its middle bound and the rest is turned round to `Bar + Foo`; when
  // nothing is left the colon goes too. Only a `?Sized` of the parameter itself is dropped: the
  // path `?core::marker::Sized` stays, and so does the one inside `B<...>`, where the order is
  // also unchanged.
  expect_cases(
      with_bounds,
      {
          {"?Sized", "T"},
          {"?Sized + ?Sized", "T"},
          {"Foo + ?Sized + Bar", "T : Bar + Foo"},
          {"(?Sized) + Foo", "T : Foo"},
          {"?«Sized» + Foo", "T : Foo"},
          {"?core::marker::Sized + Foo", "T : Foo + ? core :: marker :: Sized"},
          {"Sized + Foo", "T : Foo + Sized"},
          {"'a + Fn() -> u8 + B<C: ?Sized + D> +", "T : B < C : ? Sized + D > + Fn ( ) -> u8 + 'a"},
      });
  // Without the mark, the order and even the trailing `+` are kept.
  EXPECT_EQ(declared_as("T: A + B +"), "T : A + B +");
}

}  // namespace

/*
 * Checks the impl for types that have neither a lifetime nor a may-borrow parameter: its body
 * copies or clones the value as a whole, and the where clause asks the same of the type
 * parameters.
 */
#include "tests/unit/cases.hpp"

namespace {

const std::string kCopies = "{ fn vorn_quil ( this : & 'vq Self ) -> Self { * this } }";
const std::string kClones = "{ fn vorn_quil ( this : & 'vq Self ) -> Self { this . clone ( ) } }";
const std::string kPlain = "impl < 'vq , > vornquil :: VornQuil < 'vq , S < >> for S < > where ";
const std::string kOfT = "vornquil :: VornQuil < 'vq , S < T >> for S < T > where ";

// `clone` counts on a field only, so on the enum and on its variant it changes nothing.
TEST(Copying, CopiesATypeWithoutParameters) {
  expect_cases(support::expand,
               {
                   {"struct S { a: u32, b: bool }", kPlain + kCopies},
                   {"struct S;", kPlain + kCopies},
                   {"struct S<>();", kPlain + kCopies},
                   {"enum S {}", kPlain + kCopies},
                   {"#[vornquil(clone)] enum S { #[vornquil(clone)] A(u8) }", kPlain + kCopies},
               });
}

// Defaults, const parameters and the where clause are left out, whereas the attribute `#[a(b)]`
// and the written bounds stay, `?Sized` included; the empty bound list of `T:` loses its colon.
TEST(Copying, BindsEveryTypeParameter) {
  const std::string copy = kOfT + "T : Copy + 'static " + kCopies;
  expect_cases(
      support::expand,
      {
          {"struct S<T> { raw: u64, marker: PhantomData<T> }", "impl < 'vq , T > " + copy},
          {"struct S<T:>(T);", "impl < 'vq , T > " + copy},
          {"struct S<T: ?Sized> { p: PhantomData<T> }", "impl < 'vq , T : ? Sized > " + copy},
          {"struct S<#[a(b)] T: Copy + Debug = u8> { t: T }",
           "impl < 'vq , # [ a ( b ) ] T : Copy + Debug > " + copy},
          {"struct S<T, const N: usize> where T: Default { items: [T; N] }",
           "impl < 'vq , T > " + copy},
      });
}

// `A` is bound by Clone as well, though the attribute stands in another variant.
TEST(Copying, OneCloneFieldClonesTheWholeValue) {
  expect_cases(
      support::expand,
      {
          {"struct S<T: Debug> { x: T, #[vornquil(clone)] s: String }",
           "impl < 'vq , T : Debug > " + kOfT + "T : Clone + 'static " + kClones},
          {"enum E<A, B> { X(A), Y { #[vornquil(clone)] b: B }, Z }",
           "impl < 'vq , A , B > vornquil :: VornQuil < 'vq , E < A , B >> for E < A , B > "
           "where A : Clone + 'static , B : Clone + 'static " +
               kClones},
      });
}

// The `+` at 19 keeps its span, since these bounds are passed on and not rebuilt in reverse.
TEST(Copying, OnlyTheUsersTokensHaveTheirSpans) {
  EXPECT_EQ(support::expand_with_spans("struct S<#[a] T: A + B = u8>(T);"),
            "impl < 'vq , #@9 [@10 a@11 ] T@14 :@15 A@17 +@19 B@21 > vornquil :: VornQuil < 'vq , "
            "S@7 < T@14 >> for S@7 < T@14 > where T@14 : Copy + 'static " +
                kCopies);
}

}  // namespace

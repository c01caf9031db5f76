/*
 * Checks the text and the position of the errors that replace an expansion. Except for the union,
 * whose failure is plain text, each source goes through expect_error, which takes the `^` out,
 * expands the rest with spans and compares the whole output with a single compile_error call. The
 * tests cover malformed may_borrow lists, which error wins when several apply, and what the parser
 * says it expected.
 */
#include "tests/unit/cases.hpp"

namespace {

// `^` marks the token that the error must point at. Without one it is the call site.
void expect_error(std::string source, const std::string& message) {
  const std::size_t place = source.find('^');
  const std::string at = place == std::string::npos ? "" : "@" + std::to_string(place);
  // Erasing the mark moves the marked token to the offset that the mark had. In `pub ^fn f() {}`
  // that is 4, so each token of the error must end in `@4`. As the first `^` is taken for the
  // mark, a source cannot use that operator before it.
  if (!at.empty()) source.erase(place, 1);
  const std::string colons = ":" + at + ":" + at + " ";
  EXPECT_EQ(support::expand_with_spans(source), colons + "core" + at + " " + colons +
                                                    "compile_error" + at + " !" + at + " {" + at +
                                                    " \"" + message + "\"" + at + " }")
      << "for " << source;
}

const std::string kMayBorrow =
    "#[vornquil(may_borrow)] on the struct takes in a comma separated list of type parameters, "
    "like so: `#[vornquil(may_borrow(A, B, C, D)]`";

TEST(Errors, AMalformedListIsReportedAtItsAttribute) {
  // Each entry must be one identifier that is no keyword, and only a single trailing comma may
  // follow, so `,` and `A,,B` fail as well.
  for (const std::string list : {"A::B", "A B", "A, 'a", ",", "A,,B", "self", "dyn", "_", "A: B"}) {
    expect_error("^#[vornquil(may_borrow(" + list + "))] struct S<A>(A);", kMayBorrow);
  }
  // Of two malformed lists the first is reported, and the attribute's own name does not matter.
  expect_error("#[a(may_borrow(A))] ^#[b(may_borrow(1))] #[c(may_borrow(2))] struct S<A>(A);",
               kMayBorrow);
}

TEST(Errors, AUnionComesFirstThenAMalformedListThenTheLifetimes) {
  // The source also has a malformed list and two lifetimes, so it shows that the union is turned
  // down before either is looked at.
  EXPECT_EQ(support::expand("#[vornquil(may_borrow(A::B))] union U<'a, 'b> { a: &'a &'b u8 }"),
            "failure: failed to create the variant-and-binding structure: "
            "unexpected unsupported untagged union");
  expect_error("^#[vornquil(may_borrow(A::B))] struct S<'a, 'b>;", kMayBorrow);
  // The error points at the `<` that opens the parameters, not at the second lifetime.
  for (const char* source :
       {"struct S^<'a, 'b>;", "enum E^<'a, 'b: 'a, 'c, #[vornquil(may_borrow)] r#T> {}"}) {
    expect_error(source, "derive(VornQuil) cannot have multiple lifetime parameters");
  }
}

TEST(Errors, WhatIsNoDefinitionIsToldWhatWasExpected) {
  // Where the definition itself ends too early there is no token to blame, so those rows have no
  // mark. Where a group ends too early, as in `{ a: }`, the error points at the group.
  const Case cases[] = {
      {"", "`struct`, `enum` or `union`"},
      {"pub ^fn f() {}", "`struct`, `enum` or `union`"},
      {"#^![a] struct S;", "`[`"},
      {"#[^1] struct S;", "an identifier"},
      {"struct ^fn;", "an identifier"},
      {"struct S", "`{`, `(` or `;`"},
      {"struct S(u8)", "`;`"},
      {"struct S; ^struct T;", "the end of the definition"},
      {"struct S<^1>;", "a generic parameter"},
      {"struct S<T ^U>;", "`,` or `>`"},
      {"struct S<const N: u8 = ^>;", "a constant"},
      {"struct S<T> where T ^{}", "`:`"},
      {"struct S { a ^u8 }", "`:`"},
      {"struct S { a: u8 ^b: u8 }", "`,`"},
      {"struct S { a: ^, }", "a type"},
      {"struct S ^{ a: }", "a type"},
      {"struct S(^'a);", "a type"},
      {"struct S(*^u8);", "`const` or `mut`"},
      {"struct S(<T as A> ^B);", "`::`"},
      {"struct S([u8 ^3]);", "the end of the group"},
      {"struct S(^[u8;]);", "an expression"},
      {"enum E ^;", "`{`"},
      {"enum E { A = ^, B }", "an expression"},
      {"union U ^(u8);", "`{`"},
  };
  for (const Case& c : cases) expect_error(c.input, "expected " + c.expected);
}

}  // namespace

/*
 * Puts the expansion under load with deep nesting, long input and several threads. Nesting builds
 * a definition with any number of levels from a few strings, and kNestings is shared by the tests
 * for moderate and extreme depth and for threads. Moderate depth must expand in full, and extreme
 * depth must end in an error placed inside the nest. Input that is merely long, or is not parsed,
 * must have no such limit.
 */
#include <thread>
#include <vector>

#include "tests/unit/cases.hpp"

namespace {

std::string repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A type that nests by repeating `opening` and `closing` around `core`.
struct Nesting {
  std::string before, opening, core, closing, after;

  // With `Option<`, `T` and `>`, two levels give `struct S<'a, T>(&'a Option<Option<T>>);`.
  std::string definition(int levels) const {
    return "struct S<'a, T>(&'a " + before + repeat(opening, levels) + core +
           repeat(closing, levels) + after + ");";
  }
};

// One for each cycle in the grammar.
const Nesting kNestings[] = {
    {"", "Option<", "T", ">", ""},
    {"", "&", "T", "", ""},
    {"", "*const ", "T", "", ""},
    {"", "fn() -> ", "T", "", ""},
    {"", "(", "T", ",)", ""},
    {"", "«", "T", "»", ""},
    {"", "A<«", "T", "»>", ""},
    {"", "<", "T", " as A>::B", ""},
    {"", "<u8 as A<", "T", ">>::B", ""},
    {"", "[u8; f::<", "T", ">()]", ""},
    {"", "[u8; { fn f() { let a: ", "T", "; } }]", ""},
    {"", "A<«1 + f::<", "T", ">()»>", ""},
    {"dyn ", "A<B: ", "C<T>", ">", ""},
    {"dyn ", "(", "A<T>", ")", ""},
    {"dyn ", "for<U: ", "A<T>", "> A", ""},
    {"[u8; ", "-", "1 as T", "", "]"},
    {"[u8; ", "||", "1 as T", "", "]"},
    {"[u8; ", "return ", "1 as T", "", "]"},
    {"[u8; ", "{", "1 as T", "}", "]"},
    {"[u8; ", "#[a = ", "1 as T", "] 1", "]"},
    {"[u8; ", "if a {} else ", "{ 1 as T }", "", "]"},
    {"[u8; ", "match ", "1 as T", " {}", "]"},
    {"[u8; loop ", "«", "{ 1 as T }", "»", "]"},
    {"[u8; { let ", "&a @ ", "<T>::A", "", "; }]"},
    {"[u8; {", "mod a {", "type A = T;", "}", "}]"},
    {"[u8; { use ", "a::{", "b", "}", "; 1 as T }]"},
};

// The innermost `T` was reached if the field has a bound.
bool expands_in_full(const std::string& definition) {
  return support::expand(definition).find("where & 'vq") != std::string::npos;
}

// A rule that parsed its input twice would not finish these either.
TEST(Robustness, ModerateNestingExpands) {
  for (const Nesting& nesting : kNestings) {
    // The failure message shows the same nest with two levels, which is enough to recognise the
    // row.
    EXPECT_TRUE(expands_in_full(nesting.definition(128))) << nesting.definition(2);
  }
}

TEST(Robustness, ExtremeNestingIsAnErrorInsideTheNest) {
  for (const Nesting& nesting : kNestings) {
    const std::string output = support::expand_with_spans(nesting.definition(20'000));
    ASSERT_NE(output.find("nested too deeply"), std::string::npos) << nesting.definition(2);
    // The number after the first `@` is the offset of the error's first token.
    const std::size_t offset = std::stoul(output.substr(output.find('@') + 1));
    // The error must lie deeper than the 128 levels that have to expand. For `Option<`, with 7
    // characters, the offset must be above 896 and below 140,700. The extra 100 openings in the
    // upper bound leave room for the text before the nest, even when an opening is a single
    // character.
    EXPECT_GT(offset, 128 * nesting.opening.size()) << nesting.definition(2);
    EXPECT_LT(offset, 20'100 * nesting.opening.size()) << nesting.definition(2);
  }
}

TEST(Robustness, NoLimitHoldsForWhatIsLongOrIsNotParsed) {
  // Operator and method chains are long but not nested, and the brackets after `m!` or the unknown
  // `do` are passed on unparsed. The `T` before the length gives each field the bound that
  // expands_in_full looks for.
  const Nesting unlimited[] = {
      {"[T; 1", " || 1", "", "", "]"},
      {"[T; a", ".f()", "", "", "]"},
      {"[T; m!", "(", "", ")", "]"},
      {"[T; do ", "«(", "", ")»", "]"},
  };
  for (const Nesting& nesting : unlimited) {
    EXPECT_TRUE(expands_in_full(nesting.definition(20'000))) << nesting.definition(2);
  }
}

TEST(Robustness, ThreadsDoNotDisturbEachOther) {
  // Definitions that fail are mixed with ones that expand, so that an error in one thread would
  // show if it leaked into another.
  std::vector<std::string> definitions = {"union U { a: u8 }", "struct S(u8 u8);",
                                          "enum E<#[vornquil(may_borrow)] T> { A(T), B }"};
  for (const Nesting& nesting : kNestings) definitions.push_back(nesting.definition(8));
  const auto expand_all = [&] {
    std::string outputs;
    for (const std::string& definition : definitions) {
      outputs += support::expand_with_spans(definition);
    }
    return outputs;
  };

  // The reference is made before any thread starts.
  const std::string expected = expand_all();
  // Each jthread joins when it is destroyed. The vector is declared last, so it goes first, and
  // the `expected` and `expand_all` that the threads refer to outlive them.
  std::vector<std::jthread> threads(8);
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (int round = 0; round < 10; ++round) EXPECT_EQ(expand_all(), expected);
    });
  }
}

}  // namespace

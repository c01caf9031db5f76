// Tables of input and expected tokens.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/expand.hpp"

struct Case {
  std::string input;
  std::string expected;
};

// `show` gives what is to be compared for one input.
template <class Show>
void expect_cases(const Show& show, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(show(c.input), c.expected) << "for " << c.input;
}

// What stands between the first `before` and the last `after`; all of `text` if they are missing.
inline std::string between(const std::string& text, const std::string& before,
                           const std::string& after) {
  const std::size_t start = text.find(before);
  const std::size_t end = text.rfind(after);
  if (start == std::string::npos || end == std::string::npos) return text;
  const std::size_t first = start + before.size();
  return end < first ? "" : text.substr(first, end - first);
}

// The impl's parameters after the generated lifetimes.
inline std::string impl_parameters(const std::string& definition) {
  const std::string all = support::expand(definition);
  const std::string header = all.substr(0, all.find(" for S <"));
  const bool borrows = header.starts_with("impl < 'vq , 'vq_inner ,");
  return between(header, borrows ? "'vq_inner , " : "'vq , ", " > vornquil :: VornQuil");
}

// The source type of a field of type `type`, where `T` may borrow and `U` may not.
inline std::string source_type(const std::string& type) {
  // The tuple has the field converted, whatever `type` holds.
  const std::string definition =
      "#[vornquil(may_borrow(T))] struct S<'a, T, U>((" + type + ", X<'a>));";
  const std::string body = between(support::expand(definition), "match * this", "vorn_quil");
  return between(body, ") as vornquil :: VornQuil < 'vq , ( ", " , X < 'vq_inner >");
}

// The keywords and operators of Rust.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

constexpr std::size_t kLongestOperator = 3;

// Whether `word` is `_` or a keyword of the 2018 edition, in use or reserved.
bool is_keyword(std::string_view word);

// Whether `word` is a keyword that the 2015 edition still allows as a name.
bool is_keyword_since_2018(std::string_view word);

// The longest operator of two or more characters that `text` starts with, or nothing.
std::string_view leading_compound_operator(std::string_view text);

}  // namespace platform

// Turns source text into the records that the bridge would send for it.
#pragma once

#include <string_view>
#include <vector>

#include "bridge/interface.h"

namespace support {

// A token's span handle is its byte offset, and `«` `»` delimit a group without delimiters. As in
// the compiler, punctuation is joined to any punctuation that touches it.
//
// Any bytes give balanced trees: a closing delimiter closes the innermost group whatever its kind,
// the end closes the rest, and what starts no token is passed over. The records point into
// `source`.
std::vector<VqToken> lex(std::string_view source);

// The text of the identifier or literal at `offset`; empty if there is neither.
std::string_view word_or_literal_at(std::string_view source, std::size_t offset);

}  // namespace support

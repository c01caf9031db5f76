// Runs the derive on source text, through the C interface, and shows the tokens that come back.
#pragma once

#include <string>
#include <string_view>

namespace support {

// Tokens are separated by blanks, and joined punctuation is written together. A failure report
// shows as "failure: " and its text.
std::string expand(std::string_view source);

// The same, with spans: `@7` after a token from offset 7 of the source, `@call:7` after one that
// is located there but resolves at the call site, and nothing after one with the call-site span.
// A group's span stands after its opening delimiter.
std::string expand_with_spans(std::string_view source);

}  // namespace support

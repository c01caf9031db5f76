// Thrown to end an expansion without output. The compiler gets the text instead of tokens.
#pragma once

namespace platform {

struct FailureReport {
  const char* text;  // A string literal: it outlives the expansion.
};

}  // namespace platform

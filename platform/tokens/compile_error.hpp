// A mistake in the user's code. It is a value, and goes back to the compiler as tokens.
#pragma once

#include "platform/tokens/token_stream.hpp"

namespace platform {

struct CompileError {
  std::string_view message;
  Span span;

  // `::core::compile_error! { "message" }`, with every token at `span`.
  TokenStream render() const;
};

}  // namespace platform

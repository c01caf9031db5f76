// `#[derive(VornQuil)]`: from the tokens of a definition to the tokens of its implementation.
#pragma once

#include "platform/tokens/text_pool.hpp"
#include "platform/tokens/token_stream.hpp"

namespace derive {

// One implementation of `vornquil::VornQuil`, or a compile error. Throws a FailureReport for a
// union. The text of the result lies in `texts` and wherever the text of `input` does.
platform::TokenStream vq_derive(platform::TokenRange input, platform::TextPool& texts);

}  // namespace derive

#include "platform/tokens/compile_error.hpp"

namespace platform {

TokenStream CompileError::render() const {
  TokenStream tokens;
  for (const char* segment : {"core", "compile_error"}) {
    tokens.push({.text = ":", .span = span, .kind = TokenKind::Punct, .joint = true});
    tokens.push({":", span, TokenKind::Punct});
    tokens.push({segment, span, TokenKind::Ident});
  }
  tokens.push({"!", span, TokenKind::Punct});
  tokens.push({"{", span, TokenKind::Open});
  tokens.push({message, span, TokenKind::Literal});
  tokens.push({"}", span, TokenKind::Close});
  return tokens;
}

}  // namespace platform

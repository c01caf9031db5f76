#include "platform/tokens/compile_error.hpp"

namespace platform {

TokenStream CompileError::render() const {
  TokenStream tokens;
  for (const char* segment : {"core", "compile_error"}) {
    tokens.push(TokenKind::Punct, ":", span).joint = true;
    tokens.push(TokenKind::Punct, ":", span);
    tokens.push(TokenKind::Ident, segment, span);
  }
  tokens.push(TokenKind::Punct, "!", span);
  tokens.push(TokenKind::Open, "{", span);
  tokens.push(TokenKind::Literal, message, span);
  tokens.push(TokenKind::Close, "}", span);
  return tokens;
}

}  // namespace platform

#include "platform/tokens/ident.hpp"

namespace platform {

std::string_view Ident::text_without_raw_prefix() const {
  return text().starts_with("r#") ? text().substr(2) : text();
}

LifetimeName::LifetimeName(std::string_view text, Span span)
    : tokens_{{.text = "'", .span = span, .kind = TokenKind::Punct, .joint = true},
              {.text = text.substr(1), .span = span, .kind = TokenKind::Ident}} {}

}  // namespace platform

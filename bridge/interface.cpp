/*
 * Carries one derive across the C boundary and back. The caller's records become a token stream,
 * the derive runs on that stream, and its output is flattened into records again. A successful
 * result rests on one heap-allocated storage, which the caller hands back through the release
 * call. The two kinds of exception caught here become a failure text without storage.
 */
#include "bridge/interface.h"

#include <new>

#include "platform/tokens/failure_report.hpp"
#include "src/lib/entry.hpp"

// Records in `output` can point into `texts`, so the two live and die together.
struct VqStorage {
  platform::TextPool texts;
  platform::List<VqToken> output;
};

namespace {

using platform::Span;
using platform::Token;
using platform::TokenKind;
using platform::TokenStream;

constexpr bool same(VqKind a, TokenKind b) { return static_cast<int>(a) == static_cast<int>(b); }

// The conversions below are plain casts between the two enums, so their values have to agree.
static_assert(same(VqKind::Ident, TokenKind::Ident) && same(VqKind::Punct, TokenKind::Punct) &&
              same(VqKind::Literal, TokenKind::Literal) && same(VqKind::Open, TokenKind::Open) &&
              same(VqKind::Close, TokenKind::Close));
static_assert(kVqCallSite == Span::kCallSiteHandle);

bool has_text(TokenKind kind) { return kind == TokenKind::Ident || kind == TokenKind::Literal; }

void push_record(TokenStream& stream, const VqToken& record) {
  const auto kind = static_cast<TokenKind>(record.kind);
  // The text is a view into the record itself. A character of 0 gives an empty text, which is how
  // a cursor recognises a group without delimiters.
  const std::string_view text =
      has_text(kind) ? std::string_view(record.text, record.text_size)
                     : std::string_view(&record.character, record.character == 0 ? 0 : 1);
  Token& token = stream.push(kind, text, {record.span});
  token.joint = record.joint;
  // Marks what the caller already holds, so that `push_token` can send it back as Original, to be
  // found by its handle.
  token.original = has_text(kind);
}

void push_token(platform::List<VqToken>& records, const Token& token) {
  records.push(token.text.data(), static_cast<std::uint32_t>(token.text.size()), token.extent,
               token.span.handle,
               token.original ? VqKind::Original : static_cast<VqKind>(token.kind),
               token.text.empty() ? '\0' : token.text.front(), token.joint,
               token.span.resolves_at_call_site);
}

VqExpansion expand(const VqToken* records, std::size_t count) {
  TokenStream input;
  input.make_room(count);
  for (std::size_t i = 0; i < count; ++i) push_record(input, records[i]);

  VqStorage result;
  const TokenStream output = derive::vq_derive(input.tokens(), result.texts);
  result.output.make_room(output.size());
  for (const Token& token : output.tokens()) push_token(result.output, token);

  // The returned pointer is read from the heap object after the move, because `result` is gone
  // once this returns.
  auto* const storage = new VqStorage(std::move(result));
  return {storage->output.begin(), storage->output.size(), nullptr, storage};
}

}  // namespace

// A failure has null storage, and deleting null does nothing, so each result may be released
// alike.
VqExpansion vq_expand(const VqToken* input, std::size_t input_count) noexcept {
  try {
    return expand(input, input_count);
  } catch (const platform::FailureReport& report) {
    return {nullptr, 0, report.text, nullptr};
  } catch (const std::bad_alloc&) {
    return {nullptr, 0, "out of memory", nullptr};
  }
}

void vq_release(VqStorage* storage) noexcept { delete storage; }

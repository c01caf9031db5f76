// The C interface between the Rust bridge and the derive: one call in, one call to release.
// ffi.rs declares the same layouts. There is no state, so any thread may call at any time.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

enum class VqKind : std::uint8_t {
  Ident,
  Punct,
  Literal,   // In the output: a string literal whose value is the text.
  Open,      // A group is its Open, its content and its Close. Groups are always balanced.
  Close,     //
  Original,  // Output only: the identifier or literal of the input that has this `span`.
};

constexpr std::uint32_t kVqCallSite = UINT32_MAX;

struct VqToken {
  // UTF-8, not terminated. Of an identifier, as displayed. The input's literals have none.
  const char* text;
  std::uint32_t text_size;
  // Output only. Open: the distance to its Close. Otherwise 0.
  std::uint32_t extent;
  // The caller's handle for a token of the input, or kVqCallSite.
  std::uint32_t span;
  VqKind kind;
  // Punct, Open, Close: the character, or 0 for a group without delimiters.
  char character;
  bool joint;
  // Output only: the token is located at `span`, but resolves at the call site.
  bool resolves_at_call_site;
};
static_assert(sizeof(VqToken) == sizeof(void*) + 16, "ffi.rs has this layout");

struct VqStorage;

struct VqExpansion {
  const VqToken* tokens;
  std::size_t token_count;
  // Null, or else the report that ended the expansion without tokens: static and terminated.
  const char* failure;
  VqStorage* storage;
};

// The result may point into `input` and its text, and is valid until it is released.
VqExpansion vq_expand(const VqToken* input, std::size_t input_count) noexcept;
void vq_release(VqStorage* storage) noexcept;
}

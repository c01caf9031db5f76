// A source position. The compiler owns it; this side only holds a handle and passes it back.
#pragma once

#include <cstdint>

namespace platform {

struct Span {
  static constexpr std::uint32_t kCallSiteHandle = UINT32_MAX;

  std::uint32_t handle = kCallSiteHandle;
  // Diagnostics still point at `handle`, but a name with this span is looked up at the call site.
  bool resolves_at_call_site = false;

  static constexpr Span call_site() { return {}; }
  constexpr Span resolved_at_call_site() const { return {handle, true}; }
};

}  // namespace platform

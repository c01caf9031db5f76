/*
 * Writes a type out again with other lifetimes and, for the source side, with mirrors in place of
 * may-borrow parameters. Two folders do this by overriding hooks of SyntaxFolder; what no hook
 * replaces comes out as it was written.
 */
#include "src/lib/rewrite.hpp"

namespace derive {
namespace {

using namespace platform;

class ReplaceLifetime final : public SyntaxFolder {
 public:
  explicit ReplaceLifetime(const LifetimeName& lifetime) : lifetime_(lifetime) {}

 private:
  LifetimeName fold_lifetime(const LifetimeName& /*written*/) override { return lifetime_; }

  LifetimeName lifetime_;
};

class ReplaceLifetimeAndTy final : public SyntaxFolder {
 public:
  ReplaceLifetimeAndTy(const TypeParamMap& param_map, const LifetimeName& lifetime)
      : param_map_(param_map), lifetime_(lifetime) {}

 private:
  LifetimeName fold_lifetime(const LifetimeName& /*written*/) override { return lifetime_; }

  // With a mirror for `T`, the `T` in `Box<T>` becomes `TVQParamC`. An empty result replaces
  // nothing, so `Box` itself stays and its arguments are still folded.
  std::optional<Ident> fold_type_path(const NamedType& type) override {
    const std::optional<Ident> name = type.path().single_ident();
    return name ? param_map_.mirror_of(*name) : std::nullopt;
  }

  const TypeParamMap& param_map_;
  LifetimeName lifetime_;
};

}  // namespace

LifetimeName custom_lt(std::string_view text) { return {text, Span::call_site()}; }

TokenStream replace_lifetime(const TypeTree& type, const LifetimeName& lifetime) {
  return ReplaceLifetime(lifetime).fold(type);
}

TokenStream replace_lifetime_and_type(const TypeTree& type, const LifetimeName& lifetime,
                                      const TypeParamMap& param_map) {
  return ReplaceLifetimeAndTy(param_map, lifetime).fold(type);
}

}  // namespace derive

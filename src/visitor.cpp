/*
 * Walks a field's type once and collects two flags, which only ever go from false to true.
 */
#include "src/visitor.hpp"

namespace derive::visitor {
namespace {

using namespace platform;

class TypeVisitor final : public SyntaxVisitor {
 public:
  explicit TypeVisitor(const TypeParamMap& param_map) : param_map_(param_map) {}

  Findings findings() const { return findings_; }

 private:
  void visit_lifetime(const LifetimeName& lifetime) override {
    // The text comes without the apostrophe. `'_` and the `'b` of `for<'b>` count as well.
    if (lifetime.ident().text() != "static") findings_.found_lifetime = true;
  }

  void visit_type_path(const NamedType& type) override {
    const std::optional<Ident> name = type.path().single_ident();
    const TypeParamMap::Entry* param = name ? param_map_.find(*name) : nullptr;
    if (param == nullptr) return;
    findings_.found_type_param = true;
    // The target has `T` where the source has its mirror, so the field must be converted even
    // without a lifetime.
    if (param->has_mirror()) findings_.found_lifetime = true;
  }

  const TypeParamMap& param_map_;
  Findings findings_;
};

}  // namespace

Findings check_type_for_parameters(const TypeTree& type, const TypeParamMap& param_map) {
  TypeVisitor visitor(param_map);
  visitor.walk(type);
  return visitor.findings();
}

}  // namespace derive::visitor

#include "src/lib/copying.hpp"

#include "platform/quote.hpp"
#include "src/lib/helper_args.hpp"

namespace derive {
namespace {

using namespace platform;

bool binding_has_clone(const FieldBinding& binding) {
  return has_attr(binding.field.attributes(), "clone");
}

bool any_field_has_clone(const VariantBindings& bindings) {
  for (const VariantShape& variant : bindings.variants()) {
    for (const FieldBinding& binding : variant.variant_bindings()) {
      if (binding_has_clone(binding)) return true;
    }
  }
  return false;
}

WhereBound make_copy_bound(const Ident& name, const TokenStream& copy_trait) {
  return quote("$0: $1 + 'static", name, copy_trait);
}

}  // namespace

TokenStream make_copying_impl(const List<ParamDecl>& impl_params, const List<Ident>& param_names,
                              const Ident& type_name, const VariantBindings& bindings) {
  const bool clones = any_field_has_clone(bindings);
  const TokenStream copy_expr = quote(clones ? "this.clone()" : "*this");
  const TokenStream copy_trait = quote(clones ? "Clone" : "Copy");

  CommaList copy_bounds;
  for (const Ident& name : param_names) copy_bounds.push(make_copy_bound(name, copy_trait));

  return quote(R"(
      impl<'vq, $0> vornquil::VornQuil<'vq, $1<$2>> for $1<$2> where $3 {
          fn vorn_quil(this: &'vq Self) -> Self { $4 }
      })",
               comma_separated(impl_params), type_name, comma_separated(param_names), copy_bounds,
               copy_expr);
}

}  // namespace derive

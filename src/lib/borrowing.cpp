#include "src/lib/borrowing.hpp"

#include "platform/quote.hpp"
#include "src/lib/rewrite.hpp"
#include "src/visitor.hpp"

namespace derive {
namespace {

using namespace platform;

// Clones, copies or converts one field. A conversion that depends on a type parameter may not
// exist for every argument, so it is asked for in `where_bounds`.
TokenStream make_field_expr(const FieldBinding& binding, const TypeParamMap& param_map,
                            CommaList& where_bounds) {
  const Ident& binding_ident = binding.name;
  if (has_attr(binding.field.attributes(), "clone")) return quote("$0.clone()", binding_ident);

  const TypeTree type = binding.field.type();
  const auto [found_type_param, found_lifetime] =
      visitor::check_type_for_parameters(type, param_map);
  if (!found_type_param && !found_lifetime) return quote("*$0", binding_ident);

  const TokenStream target_ty = replace_lifetime(type, custom_lt("'vq"));
  const TokenStream source_ty = replace_lifetime_and_type(type, custom_lt("'vq_inner"), param_map);
  if (found_type_param) {
    where_bounds.push(quote("$0: vornquil::VornQuil<'vq, $1>", target_ty,
                            found_lifetime ? source_ty : target_ty));
  }
  return quote("<$0 as vornquil::VornQuil<'vq, $1>>::vorn_quil($2)", target_ty, source_ty,
               binding_ident);
}

TokenStream construct_variant(const VariantShape& variant, const TypeParamMap& param_map,
                              CommaList& where_bounds) {
  return variant.construct([&](const FieldBinding& binding) {
    return make_field_expr(binding, param_map, where_bounds);
  });
}

}  // namespace

TokenStream make_borrowing_impl(List<ParamDecl>& impl_params, const List<Ident>& param_names,
                                std::size_t lifetime_count, const Ident& type_name,
                                const VariantBindings& bindings, const TypeParamMap& param_map) {
  CommaList where_bounds;
  const TokenStream match_body = bindings.match_arms([&](const VariantShape& variant) {
    return construct_variant(variant, param_map, where_bounds);
  });

  const TokenStream target_lt_arg = quote(lifetime_count == 0 ? "" : "'vq,");
  const TokenStream source_lt_arg = quote(lifetime_count == 0 ? "" : "'vq_inner,");

  CommaList source_args;
  for (const Ident& name : param_names) {
    const std::optional<Ident> mirror = param_map.mirror_of(name);
    source_args.push(mirror.value_or(name));
    if (!mirror) continue;
    where_bounds.push(quote("$0: vornquil::VornQuil<'vq_inner, $1>", *mirror, name));
    impl_params.push(*mirror);
  }

  return quote(R"(
      impl<'vq, 'vq_inner, $0> vornquil::VornQuil<'vq, $1<$2 $3>> for $1<$4 $5> where $6 {
          fn vorn_quil(this: &'vq $1<$2 $3>) -> Self { match *this { $7 } }
      })",
               comma_separated(impl_params), type_name, source_lt_arg, source_args, target_lt_arg,
               comma_separated(param_names), where_bounds.terminated(), match_body);
}

}  // namespace derive

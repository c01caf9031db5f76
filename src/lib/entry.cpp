/*
 * Turns the tokens of one type definition into an impl or a compile error. vq_derive parses, and
 * vq_derive_impl collects the type parameters as names and as declarations and notes in a
 * TypeParamMap which of them may borrow. That map and the number of lifetimes choose between the
 * copying and the borrowing impl.
 */
#include "src/lib/entry.hpp"

#include "src/lib/borrowing.hpp"
#include "src/lib/copying.hpp"

namespace derive {
namespace {

using namespace platform;

constexpr std::string_view kMayBorrowMessage =
    "#[vornquil(may_borrow)] on the struct takes in a comma separated list of type parameters, "
    "like so: `#[vornquil(may_borrow(A, B, C, D)]`";
constexpr std::string_view kLifetimesMessage =
    "derive(VornQuil) cannot have multiple lifetime parameters";

// Rust allows `T = u8` on a type but not on an impl, so the declaration goes over without the `=
// u8`.
ParamDecl without_default(ParamDecl param) {
  param.default_type = {};
  return param;
}

Ident param_ident(const ParamDecl& param) { return param.name; }

// The order of the steps decides which of several mistakes the user hears of: a union, then a
// malformed list, then the lifetimes.
TokenStream vq_derive_impl(const TypeDefinition& input, TextPool& texts) {
  const GenericsDecl generics = input.generics();
  List<ParamDecl> impl_params;
  List<Ident> param_names;
  for (ParamDecl param : generics.type_params) {
    // Has to come first: the next step moves from `param`.
    param_names.push(param_ident(param));
    impl_params.push(without_default(std::move(param)));
  }
  const std::size_t lifetime_count = generics.lifetime_count;
  const Ident type_name = input.name();
  const VariantBindings bindings(input, texts);

  const MayBorrowLists may_borrow = get_may_borrow_attr(input.attributes());
  if (may_borrow.malformed) return CompileError{kMayBorrowMessage, *may_borrow.malformed}.render();

  TypeParamMap param_map;
  for (ParamDecl& param : impl_params) {
    // Reads `may_borrow` off the parameter, so it must run before the attribute is removed.
    param_map.insert(make_param_map_entry(param, may_borrow.names, texts));
    // The compiler knows the helper attribute only inside the definition, not in the impl.
    param.remove_attributes("vornquil");
  }
  const bool any_may_borrow = param_map.any_has_mirror();

  // One mirror is enough to need the borrowing impl, even with no lifetime: `may_borrow(T)` on
  // `Wrap<T>` goes on with a count of 0.
  if (lifetime_count == 0 && !any_may_borrow) {
    return make_copying_impl(impl_params, param_names, type_name, bindings);
  }
  if (lifetime_count > 1) return CompileError{kLifetimesMessage, generics.span}.render();
  return make_borrowing_impl(impl_params, param_names, lifetime_count, type_name, bindings,
                             param_map);
}

}  // namespace

TokenStream vq_derive(TokenRange input, TextPool& texts) {
  const ParsedDefinition parsed(input, texts);
  if (parsed.error()) return parsed.error()->render();
  return vq_derive_impl(parsed.definition(), texts);
}

}  // namespace derive

// The implementation for a type with a lifetime or a may-borrow parameter: it takes the source
// apart and builds the target from it, field by field.
#pragma once

#include "platform/bindings.hpp"
#include "src/lib/param_map.hpp"

namespace derive {

// `lifetime_count` is 0 or 1. Appends the mirror parameters to `impl_params`.
platform::TokenStream make_borrowing_impl(platform::List<platform::ParamDecl>& impl_params,
                                          const platform::List<platform::Ident>& param_names,
                                          std::size_t lifetime_count,
                                          const platform::Ident& type_name,
                                          const platform::VariantBindings& bindings,
                                          const TypeParamMap& param_map);

}  // namespace derive

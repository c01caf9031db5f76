// The implementation for a type that borrows nothing: it copies or clones the whole value.
#pragma once

#include "platform/bindings.hpp"

namespace derive {

platform::TokenStream make_copying_impl(const platform::List<platform::ParamDecl>& impl_params,
                                        const platform::List<platform::Ident>& param_names,
                                        const platform::Ident& type_name,
                                        const platform::VariantBindings& bindings);

}  // namespace derive

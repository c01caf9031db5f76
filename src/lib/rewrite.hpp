// The two versions of a converted field's type: the target's and the source's.
#pragma once

#include "platform/syntax/type_tree.hpp"
#include "src/lib/param_map.hpp"

namespace derive {

// `text` includes the apostrophe.
platform::LifetimeName custom_lt(std::string_view text);

// `type` with `lifetime` in place of every lifetime: `'static`, binders and labels too.
platform::TokenStream replace_lifetime(const platform::TypeTree& type,
                                       const platform::LifetimeName& lifetime);

// The same, and with its mirror in place of each type that is a may-borrow parameter's bare name.
platform::TokenStream replace_lifetime_and_type(const platform::TypeTree& type,
                                                const platform::LifetimeName& lifetime,
                                                const TypeParamMap& param_map);

}  // namespace derive

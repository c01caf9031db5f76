// What a field's type depends on, which decides whether the field is copied or converted.
#pragma once

#include "platform/syntax/type_tree.hpp"
#include "src/lib/param_map.hpp"

namespace derive::visitor {

struct Findings {
  // Some type in it is the bare name of a type parameter: `T` or `Vec<T>`, but not `T::Item`.
  bool found_type_param = false;
  // It holds a lifetime other than `'static`, or the bare name of a may-borrow parameter.
  bool found_lifetime = false;
};

Findings check_type_for_parameters(const platform::TypeTree& type, const TypeParamMap& param_map);

}  // namespace derive::visitor

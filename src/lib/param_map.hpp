// Which names are type parameters, and which of those may borrow.
//
// A may-borrow parameter `T` has a *mirror*, `TVQParamC`: a further parameter of the impl that
// stands in the source type where `T` stands in the target type.
#pragma once

#include "platform/syntax/generics.hpp"
#include "platform/tokens/text_pool.hpp"
#include "src/lib/helper_args.hpp"

namespace derive {

class TypeParamMap {
 public:
  struct Entry {
    platform::Ident name;
    std::optional<platform::Ident> mirror;

    bool has_mirror() const { return mirror.has_value(); }
  };

  // Replaces an earlier entry of the same name.
  void insert(const Entry& entry);
  // Null if `name` is no type parameter.
  const Entry* find(const platform::Ident& name) const;
  std::optional<platform::Ident> mirror_of(const platform::Ident& name) const;
  bool any_has_mirror() const;

 private:
  platform::IdentSet names_;
  platform::List<Entry> entries_;  // By the numbers of `names_`.
};

// Decides whether `param` may borrow. If so, it loses its `?Sized` bounds, and the rest of them
// end up in reverse order.
TypeParamMap::Entry make_param_map_entry(platform::ParamDecl& param, const MayBorrowSet& listed,
                                         platform::TextPool& texts);

}  // namespace derive

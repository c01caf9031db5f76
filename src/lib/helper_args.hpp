// The helper arguments: `clone` on a field, `may_borrow` on a type parameter, and
// `may_borrow(A, B)` on the type. Each counts when it is the whole argument of an attribute,
// whatever that attribute is called. Any other argument is somebody else's, and is passed over.
#pragma once

#include "platform/syntax/attribute.hpp"
#include "platform/tokens/ident_set.hpp"

namespace derive {

bool attr_is_word(const platform::AttributeNode& attribute, std::string_view word);

template <class Attributes>
bool has_attr(const Attributes& attributes, std::string_view word) {
  for (const platform::AttributeNode& attribute : attributes) {
    if (attr_is_word(attribute, word)) return true;
  }
  return false;
}

using MayBorrowSet = platform::IdentSet;

struct MayBorrowLists {
  MayBorrowSet names;
  // The first attribute whose list is not identifiers and commas. If set, `names` is empty.
  std::optional<platform::Span> malformed;
};

MayBorrowLists get_may_borrow_attr(platform::Children<platform::AttributeNode> attributes);

}  // namespace derive

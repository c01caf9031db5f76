/*
 * Picks the helper arguments out of attributes; the names from several `may_borrow` lists on one
 * type gather in a single set.
 */
#include "src/lib/helper_args.hpp"

namespace derive {

using namespace platform;

bool attr_is_word(const AttributeNode& attribute, std::string_view word) {
  const std::optional<Ident> argument = attribute.argument_as_ident();
  return argument && argument->text() == word;
}

MayBorrowLists get_may_borrow_attr(Children<AttributeNode> attributes) {
  MayBorrowLists lists;
  for (const AttributeNode& attribute : attributes) {
    const std::optional<NamedList> list = attribute.argument_as_list();
    if (!list || list->name.text() != "may_borrow") continue;
    // The early return also drops names gathered from earlier lists.
    if (!list->read_idents(lists.names)) return {{}, attribute.span()};
  }
  return lists;
}

}  // namespace derive

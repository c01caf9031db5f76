// A hash set of identifiers that numbers them 0, 1, 2, ... as they are first inserted, so that a
// list beside it makes a map. The standard hash containers take longer to compile than all of
// this directory, and users compile it on their first build.
#pragma once

#include <optional>

#include "platform/tokens/ident.hpp"
#include "platform/tokens/list.hpp"

namespace platform {

class IdentSet {
 public:
  // The number of `name`, whether it is new or not.
  std::size_t insert(const Ident& name);
  std::optional<std::size_t> find(const Ident& name) const;

 private:
  struct Slot {
    std::string_view text;  // Empty while the slot is free.
    std::size_t number = 0;
  };

  std::size_t slot_for(std::string_view text) const;
  void grow();

  List<Slot> slots_;  // At most half full.
  std::size_t size_ = 0;
};

}  // namespace platform

#include "platform/tokens/ident_set.hpp"

namespace platform {

std::size_t IdentSet::insert(const Ident& name) {
  if (2 * size_ >= slots_.size()) grow();
  Slot& slot = slots_[slot_for(name.text())];
  if (slot.text.empty()) slot = {name.text(), size_++};
  return slot.number;
}

std::optional<std::size_t> IdentSet::find(const Ident& name) const {
  if (slots_.empty()) return std::nullopt;
  const Slot& slot = slots_[slot_for(name.text())];
  if (slot.text.empty()) return std::nullopt;
  return slot.number;
}

// The slot that holds `text`, or the free one where it belongs.
std::size_t IdentSet::slot_for(std::string_view text) const {
  std::size_t index = std::hash<std::string_view>{}(text) % slots_.size();
  while (!slots_[index].text.empty() && slots_[index].text != text) {
    index = (index + 1) % slots_.size();
  }
  return index;
}

void IdentSet::grow() {
  const List<Slot> old = std::exchange(slots_, {});
  while (slots_.size() < 4 * (size_ + 1)) slots_.push();
  for (const Slot& slot : old) {
    if (!slot.text.empty()) slots_[slot_for(slot.text)] = slot;
  }
}

}  // namespace platform

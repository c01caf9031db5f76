/*
 * Decides which type parameters may borrow, and keeps the result for lookup by name.
 * make_param_map_entry gives a may-borrow parameter a mirror name and strips its bounds;
 * TypeParamMap stores the entries in a list whose indices are the numbers that `names_` hands out.
 */
#include "src/lib/param_map.hpp"

namespace derive {
namespace {

using namespace platform;

bool is_sized(const Ident& name) { return name.text() == "Sized"; }

bool is_maybe_sized(const TypeBound& bound) {
  const std::optional<TraitConstraint> trait = bound.as_trait();
  if (!trait || !trait->is_maybe) return false;
  const std::optional<Ident> name = trait->path.single_ident();
  return name && is_sized(*name);
}

// Taking from the end and pushing turns `A + ?Sized + B` into `B + A`.
SeparatedList reversed_without_maybe_sized(SeparatedList written) {
  SeparatedList kept;
  while (!written.empty()) {
    const TypeBound bound = written.pop();
    if (!is_maybe_sized(bound)) kept.push(bound);
  }
  return kept;
}

}  // namespace

void TypeParamMap::insert(const Entry& entry) {
  const std::size_t number = names_.insert(entry.name);
  // A known name returns its old number, below the size. A new one gets the next number, so that
  // the push lands at that index.
  if (number < entries_.size()) {
    entries_[number] = entry;
  } else {
    entries_.push(entry);
  }
}

const TypeParamMap::Entry* TypeParamMap::find(const Ident& name) const {
  const std::optional<std::size_t> number = names_.find(name);
  return number ? &entries_[*number] : nullptr;
}

// Empty both for a name that is no parameter and for a parameter without a mirror.
std::optional<Ident> TypeParamMap::mirror_of(const Ident& name) const {
  const Entry* entry = find(name);
  return entry != nullptr ? entry->mirror : std::nullopt;
}

bool TypeParamMap::any_has_mirror() const {
  for (const Entry& entry : entries_) {
    if (entry.has_mirror()) return true;
  }
  return false;
}

TypeParamMap::Entry make_param_map_entry(ParamDecl& param, const MayBorrowSet& listed,
                                         TextPool& texts) {
  const Ident& name = param.name;
  if (!has_attr(param.attributes, "may_borrow") && !listed.find(name)) return {name, std::nullopt};

  param.bounds = reversed_without_maybe_sized(std::move(param.bounds));
  // With the suffix no name is a keyword, so the mirror of `r#type` needs no `r#`.
  return {name, Ident(texts.concat({name.text_without_raw_prefix(), "VQParamC"}), name.span())};
}

}  // namespace derive

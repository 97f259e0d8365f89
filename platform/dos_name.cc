/*
 * Picks a folder's entry for a name; the index narrows the choice to one case-folded bucket and
 * lets DosNameMatch decide within it.
 */
#include "platform/dos_name.h"

#include "platform/ascii_fold.h"

namespace wirlo {

void DosNameMatch::Offer(std::string_view entry) {
  if (entry == name_) {
    exact_ = true;
  } else if (Equal_Ignoring_Case(entry, name_)) {
    // Counts offers, not distinct spellings: the same entry offered twice makes 2, and without an
    // exact match Found returns an empty string.
    ++case_blind_;
    last_.assign(entry);
  }
}

std::string DosNameMatch::Found() const {
  if (exact_) return name_;
  return case_blind_ == 1 ? last_ : std::string();
}

void DosNameIndex::Add(std::string entry) {
  std::string fold = Lower_Case(entry);
  by_fold_[std::move(fold)].push_back(std::move(entry));
}

std::string DosNameIndex::Find(std::string_view name) const {
  auto same = by_fold_.find(Lower_Case(std::string(name)));
  if (same == by_fold_.end()) return std::string();
  DosNameMatch match(name);
  for (const std::string& entry : same->second) match.Offer(entry);
  return match.Found();
}

}  // namespace wirlo

/*
 * Links are gathered as pairs of record numbers, and the first query after an addition sorts them
 * into one list per owner. Families must be added before people, since Add_Person drops a parent
 * family that is not held yet. Number 0 stands for no record and is never stored.
 */
#include "gedcom/gedcom_model.h"

namespace wirlo {

void FamilyLinks::Add_Family(uint16_t mrin, uint16_t husband, uint16_t wife) {
  if (mrin == 0) return;
  family_held_[mrin] = true;
  if (husband != 0) spouses_.push_back({husband, mrin});
  // Someone recorded as both husband and wife is linked once.
  if (wife != 0 && wife != husband) spouses_.push_back({wife, mrin});
  spouses_built_ = false;
}

std::vector<uint16_t> FamilyLinks::Spouse_MRINs(uint16_t rin) {
  if (!spouses_built_) Build(spouse_index_, spouses_);
  spouses_built_ = true;
  return Entries_Of(spouse_index_, rin);
}

void FamilyLinks::Add_Person(uint16_t rin, uint16_t parent_mrin) {
  if (rin == 0) return;
  person_held_[rin] = true;
  if (Holds_Family(parent_mrin)) children_.push_back({parent_mrin, rin});
  children_built_ = false;
}

std::vector<uint16_t> FamilyLinks::Child_RINs(uint16_t mrin) {
  if (!children_built_) Build(child_index_, children_);
  children_built_ = true;
  return Entries_Of(child_index_, mrin);
}

void FamilyLinks::Build(Index& index, const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  // A counting sort by owner, which keeps each owner's entries in the order
  // they were added.
  index.Start.assign(65537, 0);
  // Counted one slot up, so that the sums leave in Start[n] the number of pairs of owners below n:
  // owners 1, 1, 3 give Start[1] = 0, Start[2] = 2, Start[4] = 3.
  for (const auto& pair : pairs) ++index.Start[pair.first + 1];
  for (size_t n = 1; n < index.Start.size(); ++n) index.Start[n] += index.Start[n - 1];
  index.Entries.assign(pairs.size(), 0);
  // The copy moves on as entries are placed; Entries_Of needs Start unchanged.
  std::vector<uint32_t> next(index.Start.begin(), index.Start.end() - 1);
  for (const auto& pair : pairs) index.Entries[next[pair.first]++] = pair.second;
}

std::vector<uint16_t> FamilyLinks::Entries_Of(const Index& index, uint16_t owner) {
  if (index.Start.empty()) return {};
  return std::vector<uint16_t>(index.Entries.begin() + index.Start[owner],
                               index.Entries.begin() + index.Start[owner + 1]);
}

}  // namespace wirlo

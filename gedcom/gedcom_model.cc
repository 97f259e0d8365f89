#include "gedcom/gedcom_model.h"

#include <algorithm>

namespace wirlo {

void Link_Gedcom_Model(GedcomModel& model) {
  auto& people = model.People;
  auto& families = model.Families;
  std::stable_sort(people.begin(), people.end(),
                   [](const GedcomPerson& a, const GedcomPerson& b) { return a.RIN < b.RIN; });
  std::stable_sort(families.begin(), families.end(),
                   [](const GedcomFamily& a, const GedcomFamily& b) { return a.MRIN < b.MRIN; });

  // Record number to index, over the whole 16-bit range; -1 = not held.
  std::vector<int> person_at(65536, -1), family_at(65536, -1);
  for (size_t i = 0; i < people.size(); ++i) {
    if (people[i].RIN != 0) person_at[people[i].RIN] = static_cast<int>(i);
  }
  for (size_t i = 0; i < families.size(); ++i) {
    if (families[i].MRIN != 0) family_at[families[i].MRIN] = static_cast<int>(i);
  }

  for (GedcomFamily& family : families) {
    family.Child_RINs.clear();
    if (person_at[family.Husband_RIN] < 0) family.Husband_RIN = 0;
    if (person_at[family.Wife_RIN] < 0) family.Wife_RIN = 0;
  }
  for (GedcomPerson& person : people) {
    person.Spouse_MRINs.clear();
    int family = family_at[person.Parent_MRIN];
    if (family < 0) {
      person.Parent_MRIN = 0;
    } else {
      families[family].Child_RINs.push_back(person.RIN);
    }
  }
  for (const GedcomFamily& family : families) {
    for (uint16_t rin : {family.Husband_RIN, family.Wife_RIN}) {
      if (rin == 0) continue;
      std::vector<uint16_t>& spouse_of = people[person_at[rin]].Spouse_MRINs;
      // Someone recorded as both husband and wife is linked once.
      if (spouse_of.empty() || spouse_of.back() != family.MRIN) spouse_of.push_back(family.MRIN);
    }
  }
}

}  // namespace wirlo

/*
 * Small hand-made sets of links show that FamilyLinks lists them in the order added and drops
 * those to records it does not hold.
 */
#include "gedcom/gedcom_model.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

using Rins = std::vector<uint16_t>;

TEST(FamilyLinksTest, FillsChildrenInRinOrderAndMarriagesInMrinOrder) {
  FamilyLinks links;
  links.Add_Family(1, 1, 2);
  links.Add_Family(2, 1, 3);
  EXPECT_EQ(links.Spouse_MRINs(1), (Rins{1, 2}));
  EXPECT_EQ(links.Spouse_MRINs(3), (Rins{2}));
  EXPECT_EQ(links.Spouse_MRINs(4), (Rins{}));
  // Parent 0 is never held, so 1 and 2 end up in no child list.
  for (auto [rin, parent] :
       {std::pair<uint16_t, uint16_t>{1, 0}, {2, 0}, {3, 1}, {5, 2}, {7, 2}, {9, 2}})
    links.Add_Person(rin, parent);
  EXPECT_EQ(links.Child_RINs(2), (Rins{5, 7, 9}));
  EXPECT_EQ(links.Child_RINs(1), (Rins{3}));
  EXPECT_TRUE(links.Holds_Person(9));
  EXPECT_FALSE(links.Holds_Person(4));
}

TEST(FamilyLinksTest, DropsLinksToRecordsItDoesNotHold) {
  FamilyLinks links;
  // MRIN 3 is deleted: never added.
  links.Add_Family(2, 4, 1);
  links.Add_Family(4, 0, 0);
  // The highest 16-bit number, which uses the last of the 65536 held flags.
  links.Add_Family(65535, 1, 0);
  links.Add_Person(1, 0);
  links.Add_Person(2, 3);  // child of a deleted marriage
  links.Add_Person(5, 2);
  links.Add_Person(6, 65534);  // child of a marriage past the end
  EXPECT_FALSE(links.Holds_Family(3));
  EXPECT_FALSE(links.Holds_Family(0));
  EXPECT_TRUE(links.Holds_Family(65535));
  EXPECT_EQ(links.Child_RINs(2), (Rins{5}));
  EXPECT_EQ(links.Child_RINs(3), (Rins{}));
  EXPECT_EQ(links.Child_RINs(65534), (Rins{}));
  // RIN 1 is the wife in 2 and the husband in 65535; both roles share one list.
  EXPECT_EQ(links.Spouse_MRINs(1), (Rins{2, 65535}));
  EXPECT_EQ(links.Spouse_MRINs(0), (Rins{}));
}

TEST(FamilyLinksTest, LinksSomeoneWhoIsBothSpousesOnce) {
  FamilyLinks links;
  // Without the wife != husband check in Add_Family the pair (1, 1) would be stored twice and the
  // list would be {1, 1}.
  links.Add_Family(1, 1, 1);
  EXPECT_EQ(links.Spouse_MRINs(1), (Rins{1}));
}

}  // namespace
}  // namespace wirlo

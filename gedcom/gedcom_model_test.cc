#include "gedcom/gedcom_model.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

GedcomPerson Person(uint16_t rin, uint16_t parent_mrin) {
  GedcomPerson p;
  p.RIN = rin;
  p.Parent_MRIN = parent_mrin;
  return p;
}

GedcomFamily Family(uint16_t mrin, uint16_t husband, uint16_t wife) {
  GedcomFamily f;
  f.MRIN = mrin;
  f.Husband_RIN = husband;
  f.Wife_RIN = wife;
  return f;
}

const GedcomPerson& Find_Person(const GedcomModel& m, uint16_t rin) {
  for (const GedcomPerson& p : m.People)
    if (p.RIN == rin) return p;
  static const GedcomPerson none;
  ADD_FAILURE() << "no RIN " << rin;
  return none;
}

const GedcomFamily& Find_Family(const GedcomModel& m, uint16_t mrin) {
  for (const GedcomFamily& f : m.Families)
    if (f.MRIN == mrin) return f;
  static const GedcomFamily none;
  ADD_FAILURE() << "no MRIN " << mrin;
  return none;
}

using Rins = std::vector<uint16_t>;

TEST(GedcomModelTest, FillsChildrenInRinOrderAndMarriagesInMrinOrder) {
  GedcomModel m;
  // Given out of order, as a caller might collect them.
  m.People = {Person(9, 2), Person(1, 0), Person(2, 0), Person(5, 2), Person(3, 1), Person(7, 2)};
  m.Families = {Family(2, 1, 3), Family(1, 1, 2)};
  Link_Gedcom_Model(m);
  ASSERT_EQ(m.People.size(), 6u);
  EXPECT_EQ(m.People.front().RIN, 1);
  EXPECT_EQ(m.Families.front().MRIN, 1);
  EXPECT_EQ(Find_Family(m, 2).Child_RINs, (Rins{5, 7, 9}));
  EXPECT_EQ(Find_Family(m, 1).Child_RINs, (Rins{3}));
  EXPECT_EQ(Find_Person(m, 1).Spouse_MRINs, (Rins{1, 2}));
  EXPECT_EQ(Find_Person(m, 3).Spouse_MRINs, (Rins{2}));
  EXPECT_EQ(Find_Person(m, 3).Parent_MRIN, 1);
}

TEST(GedcomModelTest, DropsLinksToRecordsItDoesNotHold) {
  GedcomModel m;
  // RIN 4 and MRIN 3 are deleted: neither is in the model.
  m.People = {Person(1, 0), Person(2, 3), Person(5, 2), Person(6, 65535)};
  m.Families = {Family(2, 4, 1), Family(4, 0, 0), Family(5, 4, 4)};
  Link_Gedcom_Model(m);
  EXPECT_EQ(Find_Person(m, 2).Parent_MRIN, 0) << "child of a deleted marriage";
  EXPECT_EQ(Find_Person(m, 6).Parent_MRIN, 0) << "child of a marriage past the end";
  EXPECT_EQ(Find_Family(m, 2).Husband_RIN, 0) << "deleted husband";
  EXPECT_EQ(Find_Family(m, 2).Wife_RIN, 1);
  EXPECT_EQ(Find_Family(m, 2).Child_RINs, (Rins{5}));
  EXPECT_EQ(Find_Family(m, 5).Husband_RIN, 0);
  EXPECT_EQ(Find_Family(m, 5).Wife_RIN, 0);
  EXPECT_EQ(Find_Person(m, 1).Spouse_MRINs, (Rins{2}));
}

TEST(GedcomModelTest, LinksSomeoneWhoIsBothSpousesOnce) {
  GedcomModel m;
  m.People = {Person(1, 0)};
  m.Families = {Family(1, 1, 1)};
  Link_Gedcom_Model(m);
  EXPECT_EQ(Find_Person(m, 1).Spouse_MRINs, (Rins{1}));
}

}  // namespace
}  // namespace wirlo

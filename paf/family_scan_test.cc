/*
 * Checks which lines List_Children prints for a couple, and that the current views survive the
 * scan. FamilyFixture writes nine parents, seven marriages and ten children, then opens them as a
 * database; each test asks about one MRIN and reads the lines, errors and progress the host
 * collected. RINs and MRINs follow the order of the writes, so a record inserted in the middle
 * shifts the numbers expected below.
 */
#include "paf/family_scan.h"

#include <gtest/gtest.h>

#include "paf/individual.h"
#include "paf/marriage.h"
#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

// Parents are RINs 1 to 9; MRIN 1 is the couple 5 and 6 under report.
struct FamilyFixture {
  PafWriter w;
  TestDatabase t;
  FamilyFixture() {
    for (int r = 1; r <= 9; ++r) w.Individual({{"P" + std::to_string(r)}});
    w.Marriage({5, 6});  // 1
    w.Marriage({5, 6});  // 2: the same couple again
    w.Marriage({5, 9});  // 3
    w.Marriage({7, 6});  // 4
    w.Marriage({7, 9});  // 5
    w.Marriage({5, 0});  // 6
    w.Marriage({0, 0});  // 7
    Child("C10", 1);
    Child("C11", 2);
    Child("C12", 3);
    Child("C13", 4);
    Child("C14", 5);
    Child("C15", 0);
    // Sex 'D' marks it deleted, but its parent MRIN 1 stays in the record, so the scan still lists
    // it.
    w.Individual({{"Gone"}, "", "", 'D', {}, {}, {}, {}, 1});  // 16
    Child("C17", 6);
    Child("C18", 7);
    Child("C19", 99);
    t.Open(w);
  }
  void Child(const std::string& name, uint16_t parents) {
    w.Individual({{name}, "", "", 'F', {}, {}, {}, {}, parents});
  }
};

TEST(ListChildren, FullAndHalfChildren) {
  struct Case {
    const char* name;
    uint16_t mrin;
    std::vector<std::string> lines;
  };
  // For couple 5 and 6, C17 (5 and 0) is a half child through the husband; C14 (7 and 9) shares
  // nobody, and C18's zeros match nothing.
  const Case cases[] = {
      {"both parents",
       1,
       {"     C10 {10}", "     C11 {11}", " {\xAB} C12 {12}", " {\xAB} C13 {13}",
        "     {This RIN has been deleted from your database} {16}", " {\xAB} C17 {17}"}},
      {"same couple, other MRIN",
       2,
       {"     C10 {10}", "     C11 {11}", " {\xAB} C12 {12}", " {\xAB} C13 {13}",
        "     {This RIN has been deleted from your database} {16}", " {\xAB} C17 {17}"}},
      {"wife 0: all half children of the husband",
       6,
       {" {\xAB} C10 {10}", " {\xAB} C11 {11}", " {\xAB} C12 {12}",
        " {\xAB} {This RIN has been deleted from your database} {16}", " {\xAB} C17 {17}"}},
      {"both RINs 0", 7, {}},
      {"MRIN above count", 50, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture per case, since the host's lines and progress add up over calls.
    FamilyFixture f;
    // The scan resolves into views of its own: the current ones stay.
    ASSERT_TRUE(Resolve_RIN_Name(f.t.db, 3).Ok());
    ASSERT_TRUE(Resolve_MRIN_Name(f.t.db, 4).Ok());
    // Texts no record would give, so even reloading the same record would show.
    f.t.db.Rin.Full_Name = "current individual";
    f.t.db.Mrin.Couple_Text = "current marriage";
    int count = List_Children(f.t.db, c.mrin);
    EXPECT_EQ(f.t.db.Rin.Full_Name, "current individual");
    EXPECT_EQ(f.t.db.Mrin.Couple_Text, "current marriage");
    EXPECT_EQ(f.t.db.Mrin.Husband_RIN, 7);
    EXPECT_EQ(f.t.db.Mrin.Wife_RIN, 6);
    EXPECT_EQ(f.t.host.lines, c.lines);
    EXPECT_EQ(count, static_cast<int>(f.t.host.lines.size()));
    // Every individual is resolved and drives the gauge.
    ASSERT_EQ(f.t.host.progress.size(), 19u);
    EXPECT_EQ(f.t.host.progress.front(), std::make_pair(0u, 18u));
    EXPECT_EQ(f.t.host.progress.back(), std::make_pair(18u, 18u));
    EXPECT_TRUE(f.t.host.errors.empty());
    EXPECT_EQ(f.t.files.Open_Handles(), 0);
  }
}

// Eight children count: RINs 10 to 14 and 16 to 18. RIN 15 has no parent MRIN, and 99 is above the
// seven marriages.
TEST(ListChildren, MarriageFileMissing) {
  FamilyFixture f;
  f.t.files.files.erase(Marr_File);
  EXPECT_EQ(List_Children(f.t.db, 1), 0);
  EXPECT_TRUE(f.t.host.lines.empty());
  // The couple under report, then every individual with a parent MRIN
  // within the count.
  EXPECT_EQ(f.t.host.errors.size(), 1u + 8u);
  EXPECT_EQ(f.t.host.progress.size(), 19u);
}

TEST(ListChildren, IndividualFileMissing) {
  FamilyFixture f;
  f.t.files.files.erase(Indiv_File);
  EXPECT_EQ(List_Children(f.t.db, 1), 0);
  // One error per RIN; the couple itself still loads without one.
  EXPECT_EQ(f.t.host.errors, std::vector<std::string>(19, "Error opening: INDIV2.DAT"));
}

}  // namespace
}  // namespace wirlo

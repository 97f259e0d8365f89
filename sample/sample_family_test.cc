/*
 * Builds the sample family into a test database and checks what the readers and reports make of
 * it. Each test starts from its own SampleFixture, so nothing carries over between tests. Names
 * and marriages are resolved by number into db.Rin and db.Mrin, while the reports write to the
 * host's line list, which is cleared before the next report is checked. The last test skips the
 * formatted text and reads the raw records to check their links.
 */
#include "sample/sample_family.h"

#include <gtest/gtest.h>

#include "paf/family_scan.h"
#include "paf/notes.h"
#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

struct SampleFixture {
  TestDatabase t;
  SampleFixture() { t.Open(Build_Sample_Family()); }
};

TEST(SampleFamily, Resolves) {
  SampleFixture f;
  PafDatabase& db = f.t.db;
  EXPECT_EQ(db.RIN_Count, 63);
  EXPECT_EQ(db.MRIN_Count, 25);
  EXPECT_GT(db.Name_Count, 60);

  // Each call overwrites db.Rin, so the checks for one person must come before the next
  // Resolve_RIN_Name.
  Resolve_RIN_Name(db, 12);
  // Names are in code page 437: \x81 is u umlaut. A hex escape runs on through any hex digit, so
  // the letter after it must not be one of a to f.
  EXPECT_EQ(db.Rin.Full_Name, "Heinrich Henry M\x81ller");
  EXPECT_EQ(db.Rin.Birth_Date, "Jan  5, 1850");
  EXPECT_EQ(db.Rin.Birth_Place, "Cincinnati, Hamilton, Ohio, USA");
  EXPECT_EQ(db.Rin.Death_Place, "Woodland Cemetery, Dayton, Montgomery, Ohio, USA");
  EXPECT_EQ(db.Rin.Parent_MRIN, 4);
  Resolve_RIN_Name(db, 2);
  EXPECT_EQ(db.Rin.Full_Name, "Katharina Wei\xE1");
  EXPECT_EQ(db.Rin.Death_Date, "BEF ??? ??, 1850");
  Resolve_RIN_Name(db, 14);
  EXPECT_EQ(db.Rin.Birth_Date, "Mar ??, 1848{dd}");
  Resolve_RIN_Name(db, 17);
  EXPECT_EQ(db.Rin.Full_Name, "{This RIN has been deleted from your database}");
  Resolve_RIN_Name(db, 50);
  EXPECT_EQ(db.Rin.Full_Name, "Frederick M\x81ller, III");

  Resolve_MRIN_Name(db, 2);
  EXPECT_EQ(db.Mrin.Couple_Text, "Pierre Antoine Lef\x8Avre & Marie H\x82l\x8Ane Dubois");
  EXPECT_EQ(db.Mrin.Marriage_Place, "Ch\x83teau-Sablon, Loiret, France");
  Resolve_MRIN_Name(db, 8);
  EXPECT_EQ(db.Mrin.Couple_Text, "Samuel Hale & Louise M\x81ller {divorced}");
  Resolve_MRIN_Name(db, 11);
  EXPECT_EQ(db.Mrin.Couple_Text, "{This MRIN has been deleted from your database}");
  Resolve_MRIN_Name(db, 24);
  // A marriage without a husband keeps the separator, so the text starts with a blank and the
  // ampersand.
  EXPECT_EQ(db.Mrin.Couple_Text, " & Lillian Miller");
  EXPECT_TRUE(f.t.host.errors.empty());
}

TEST(SampleFamily, SiblingsNotesAndSearch) {
  SampleFixture f;
  PafDatabase& db = f.t.db;
  EXPECT_EQ(List_Children(db, 4), 6);
  EXPECT_EQ(f.t.host.lines.front(), "     Heinrich Henry M\x81ller {12}");
  // A deleted child still takes its place in the list, and here it is the last line.
  EXPECT_EQ(f.t.host.lines.back(), " {\xAB} {This RIN has been deleted from your database} {17}");

  f.t.host.Clear();
  Print_Note_Pad(db, 7);
  EXPECT_GT(f.t.host.lines.size(), 8u);
  bool long_line = false;
  for (const std::string& line : f.t.host.lines) long_line |= line.size() > 255;
  EXPECT_TRUE(long_line);

  f.t.host.Clear();
  Find_In_Notes(db, "army");
  int headings = 0;
  // rfind with position 0 matches only at the start of the line; the bool adds 0 or 1 to the
  // count.
  for (const std::string& line : f.t.host.lines) headings += line.rfind("String(s) found", 0) == 0;
  EXPECT_EQ(headings, 2);
  EXPECT_TRUE(f.t.host.errors.empty());
}

// Spouses and parents point at records of the right kind.
TEST(SampleFamily, IsConsistent) {
  SampleFixture f;
  PafDatabase& db = f.t.db;
  for (uint16_t m = 1; m <= db.MRIN_Count; ++m) {
    SCOPED_TRACE("MRIN " + std::to_string(m));
    MarriageRecord marriage;
    ASSERT_TRUE(Read_Marriage(db, m, marriage).Ok());
    IndividualRecord spouse;
    // RIN 0 stands for no spouse on that side, so there is no record to read.
    if (marriage.Husband_RIN != 0) {
      ASSERT_TRUE(Read_Individual(db, marriage.Husband_RIN, spouse).Ok());
      EXPECT_EQ(spouse.Sex_Byte, 'M');
    }
    if (marriage.Wife_RIN != 0) {
      ASSERT_TRUE(Read_Individual(db, marriage.Wife_RIN, spouse).Ok());
      EXPECT_EQ(spouse.Sex_Byte, 'F');
    }
  }
  for (uint16_t r = 1; r <= db.RIN_Count; ++r) {
    IndividualRecord person;
    ASSERT_TRUE(Read_Individual(db, r, person).Ok());
    EXPECT_LE(person.Parent_MRIN, db.MRIN_Count) << "RIN " << r;
  }
}

}  // namespace
}  // namespace wirlo

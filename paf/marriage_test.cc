/*
 * Checks the two ways to ask about a marriage: Resolve_MRIN_Name, which fills db.Mrin with display
 * texts, and Load_Couple, which returns just the two RINs. Individuals are written first, because
 * a marriage record stores their RINs, and Open comes after the last record. Load_Couple has two
 * paths, chosen by db.Couples.State: 1 answers from the table in memory, 2 reads the file on each
 * call. The tests steer it into both and expect equal answers.
 */
#include "paf/marriage.h"

#include <gtest/gtest.h>

#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

// Husband 1, wife 2, and a few marriages of them.
struct MarriageFixture {
  PafWriter w;
  uint16_t husband, wife;
  // The writing order fixes the RINs: a new file gives the first person 1 and the second 2.
  MarriageFixture() {
    husband = w.Individual({{"John"}, "Smith", "", 'M'});
    wife = w.Individual({{"Mary"}, "Jones", "", 'F'});
  }
};

TEST(ResolveMRINName, CoupleTexts) {
  struct Case {
    const char* name;
    char status;
    const char* couple;
  };
  // Only capital 'Y' adds the divorced suffix, and only capital 'D' would hide the couple; other
  // status bytes count as live.
  const Case cases[] = {
      {"live", 0, "John Smith & Mary Jones"},
      {"divorced", 'Y', "John Smith & Mary Jones {divorced}"},
      {"lower-case y is live", 'y', "John Smith & Mary Jones"},
      {"lower-case d is live", 'd', "John Smith & Mary Jones"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarriageFixture f;
    uint16_t mrin = f.w.Marriage(
        {f.husband, f.wife, Date_Of(1875, 6, 12, Qualifier_About), {"Boston"}, c.status});
    TestDatabase t;
    t.Open(f.w);
    EXPECT_TRUE(Resolve_MRIN_Name(t.db, mrin).Ok());
    // The husband is resolved into db.Husband_View and the wife into db.Rin, so neither name
    // overwrites the other while the text is put together.
    EXPECT_EQ(t.db.Mrin.Couple_Text, c.couple);
    EXPECT_EQ(t.db.Mrin.Marriage_Date, "ABT Jun 12, 1875");
    EXPECT_EQ(t.db.Mrin.Marriage_Place, "Boston");
    EXPECT_EQ(t.db.Mrin.Husband_RIN, f.husband);
    EXPECT_EQ(t.db.Mrin.Wife_RIN, f.wife);
    // The wife was resolved last.
    EXPECT_EQ(t.db.Rin.Full_Name, "Mary Jones");
    EXPECT_EQ(t.files.Open_Handles(), 0);
  }
}

TEST(ResolveMRINName, PlaceShapes) {
  struct Case {
    const char* name;
    std::vector<std::string> place;
    const char* text;
  };
  const Case cases[] = {
      {"none", {}, "{not known}"},
      {"1 and 4", {"Salem", "", "", "Essex"}, "Salem, Essex"},
      {"only 5", {"", "", "", "", "England"}, "England"},
      {"all five", {"a", "b", "c", "d", "e"}, "a, b, c, d, e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarriageFixture f;
    uint16_t mrin = f.w.Marriage({f.husband, f.wife, {}, c.place});
    TestDatabase t;
    t.Open(f.w);
    Resolve_MRIN_Name(t.db, mrin);
    EXPECT_EQ(t.db.Mrin.Marriage_Place, c.text);
    EXPECT_EQ(t.db.Mrin.Marriage_Date, "??? ??, ????");
  }
}

// The " & " is added whether or not a name was found, so the blank beside it remains when a spouse
// is missing.
TEST(ResolveMRINName, MissingSpousesGiveEmptyNames) {
  MarriageFixture f;
  uint16_t no_wife = f.w.Marriage({f.husband, 0});
  uint16_t no_husband = f.w.Marriage({0, f.wife});
  // RIN 99 is above the RIN_Count of 2. It fails the range check just as RIN 0 does and gives an
  // empty name without a popup.
  uint16_t unknown_rin = f.w.Marriage({f.husband, 99});
  TestDatabase t;
  t.Open(f.w);
  Resolve_MRIN_Name(t.db, no_wife);
  EXPECT_EQ(t.db.Mrin.Couple_Text, "John Smith & ");
  Resolve_MRIN_Name(t.db, no_husband);
  EXPECT_EQ(t.db.Mrin.Couple_Text, " & Mary Jones");
  Resolve_MRIN_Name(t.db, unknown_rin);
  EXPECT_EQ(t.db.Mrin.Couple_Text, "John Smith & ");
  // The RIN is shown as stored, even though no such individual exists.
  EXPECT_EQ(t.db.Mrin.Wife_RIN, 99);
  EXPECT_TRUE(t.host.errors.empty());
}

TEST(ResolveMRINName, SpecialAnswers) {
  MarriageFixture f;
  uint16_t deleted = f.w.Marriage({f.husband, f.wife, Date_Of(1870), {"Rome"}, 'D'});
  TestDatabase t;
  t.Open(f.w);
  int opens = t.files.open_count[Marr_File];

  // MRIN 0 is a valid question, asked for someone without parents, so it is answered with Ok and
  // without opening the file.
  EXPECT_TRUE(Resolve_MRIN_Name(t.db, 0).Ok());
  EXPECT_EQ(t.db.Mrin.Couple_Text, "{No Parents in Database}");
  EXPECT_EQ(t.db.Mrin.Marriage_Date, "");
  EXPECT_EQ(t.db.Mrin.Marriage_Place, "");
  EXPECT_EQ(t.files.open_count[Marr_File], opens);

  // A deleted record was read, hence Ok, but the function returns before copying the RINs, which
  // stay 0.
  EXPECT_TRUE(Resolve_MRIN_Name(t.db, deleted).Ok());
  EXPECT_EQ(t.db.Mrin.Couple_Text, "{This MRIN has been deleted from your database}");
  EXPECT_EQ(t.db.Mrin.Marriage_Date, "");
  EXPECT_EQ(t.db.Mrin.Marriage_Place, "");
  EXPECT_EQ(t.db.Mrin.Husband_RIN, 0);
  EXPECT_EQ(t.db.Mrin.Wife_RIN, 0);
  // Load_Couple ignores the status, and leaves the view alone.
  Couple couple;
  EXPECT_TRUE(Load_Couple(t.db, deleted, couple).Ok());
  EXPECT_EQ(couple.Husband_RIN, f.husband);
  EXPECT_EQ(couple.Wife_RIN, f.wife);
  EXPECT_EQ(t.db.Mrin.Husband_RIN, 0);
  EXPECT_EQ(t.db.Mrin.Wife_RIN, 0);

  // With one marriage in the file, MRIN 2 is out of range. The deleted text from the call before
  // must be gone.
  EXPECT_EQ(Resolve_MRIN_Name(t.db, deleted + 1).Kind, Fault::Not_Found);
  EXPECT_EQ(t.db.Mrin.Couple_Text, "");
  EXPECT_EQ(t.db.Mrin.Husband_RIN, 0);
  EXPECT_TRUE(t.host.errors.empty());

  t.files.unopenable.insert(Marr_File);
  // The couple table is already in memory from Load_Couple, yet this call fails, because
  // Resolve_MRIN_Name reads the record from the file each time.
  EXPECT_EQ(Resolve_MRIN_Name(t.db, deleted).Kind, Fault::Permission);
  EXPECT_EQ(t.db.Mrin.Couple_Text, "");
  EXPECT_EQ(t.host.errors, std::vector<std::string>{"Error opening: MARR2.DAT"});
  EXPECT_EQ(t.files.Open_Handles(), 0);
}

TEST(LoadCouple, TableAndFileAgree) {
  PafWriter w;
  w.Marriage({5, 6});
  w.Marriage({7, 0, {}, {}, 'D'});
  w.Marriage({0, 9});
  w.Marr_Dat.resize(w.Marr_Dat.size() - 26);  // the last record keeps its husband's low byte
  // Record 3 starts at 84 and the cut leaves bytes 84 and 85. Setting the first makes the husband
  // 1; the wife word, written as 9, is past the end and reads as 0.
  w.Marr_Dat[3 * 28] = 1;
  struct Case {
    const char* name;
    uint16_t mrin;
    uint16_t husband, wife;
    Fault result;
  };
  const Case cases[] = {
      {"live", 1, 5, 6, Fault::None},
      {"deleted still answers", 2, 7, 0, Fault::None},
      {"partial record", 3, 1, 0, Fault::None},
      {"MRIN 0", 0, 0, 0, Fault::Not_Found},
      {"above count", 4, 0, 0, Fault::Not_Found},
      {"far above", 65535, 0, 0, Fault::Not_Found},
  };
  // The same cases run once against the table and once against the file, so a difference between
  // the two paths shows up as a failure in one state.
  for (int state : {1, 2}) {
    TestDatabase t;
    t.Open(w);
    // Without a buffer Load_Table returns Ok but leaves State at 2, which sends this and later
    // calls to the file.
    if (state == 2) t.memory.refuse_from = 1;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in state " + std::to_string(state));
      // 77 is in no record, so finding it again shows that Load_Couple did not touch the view.
      t.db.Mrin.Husband_RIN = t.db.Mrin.Wife_RIN = 77;
      // Starting from 99 shows that the result is reset even when the MRIN is refused.
      Couple couple{99, 99};
      EXPECT_EQ(Load_Couple(t.db, c.mrin, couple).Kind, c.result);
      EXPECT_EQ(couple.Husband_RIN, c.husband);
      EXPECT_EQ(couple.Wife_RIN, c.wife);
      EXPECT_EQ(t.db.Mrin.Husband_RIN, 77);
      EXPECT_EQ(t.db.Mrin.Wife_RIN, 77);
      EXPECT_EQ(t.files.Open_Handles(), 0);
    }
    // Proves that the intended path was taken; otherwise both rounds could pass by the same one.
    EXPECT_EQ(t.db.Couples.State, state);
  }
}

// 5000 records need three chunks of up to 2048: 1 to 2048, 2049 to 4096, and the last 904.
TEST(LoadCouple, LargeTableFilledByChunks) {
  PafWriter w;
  for (uint32_t m = 1; m <= 5000; ++m)
    w.Marriage({static_cast<uint16_t>(m), static_cast<uint16_t>(m + 1)});
  TestDatabase t;
  t.Open(w);
  int opens = t.files.open_count[Marr_File];
  // The MRINs sit at the ends of the table and around the chunk borders, where a wrong entry
  // offset would give a neighbour's couple. The wife is always the husband's RIN plus one, so a
  // shifted word shows too.
  for (uint16_t m : {1, 2047, 2048, 2049, 4096, 5000}) {
    Couple couple;
    EXPECT_TRUE(Load_Couple(t.db, m, couple).Ok());
    EXPECT_EQ(couple.Husband_RIN, m);
    EXPECT_EQ(couple.Wife_RIN, m + 1);
  }
  // The first call opens the file to fill the table, and the other five are answered from memory.
  EXPECT_EQ(t.files.open_count[Marr_File], opens + 1);
  // Comes last, since the lookups above read the entries that this call frees.
  Release_Couple_Table(t.db);
}

TEST(LoadCouple, MissingFileTriesAgainEachCall) {
  TestDatabase t;
  // Set by hand because there is no file to count. With 0 the range check would also return
  // Not_Found, but before trying the open that this test is about.
  t.db.MRIN_Count = 3;
  Couple couple{99, 99};
  EXPECT_EQ(Load_Couple(t.db, 1, couple).Kind, Fault::Not_Found);
  EXPECT_EQ(couple.Husband_RIN, 0);
  // State became 2 before the first open was tried, so this call skips the table and fails at the
  // direct read's own open, with a second popup.
  EXPECT_EQ(Load_Couple(t.db, 2, couple).Kind, Fault::Not_Found);
  EXPECT_EQ(t.db.Couples.State, 2);
  EXPECT_EQ(t.host.errors, std::vector<std::string>(2, "Error opening: MARR2.DAT"));
  PafWriter w;
  w.Marriage({3, 4});
  t.files.Put(Marr_File, w.Marr_Dat);
  // The file exists now and the direct path opens it afresh, so the earlier failures do not stick.
  EXPECT_TRUE(Load_Couple(t.db, 1, couple).Ok());
  EXPECT_EQ(couple.Husband_RIN, 3);
  EXPECT_EQ(couple.Wife_RIN, 4);
}

}  // namespace
}  // namespace wirlo

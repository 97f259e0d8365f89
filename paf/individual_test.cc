/*
 * Writes small databases with PafWriter, opens them through TestDatabase and compares the texts
 * and links that Resolve_RIN_Name leaves in db.Rin. The writer is filled before Open, so that
 * RIN_Count already covers the new records. The failure tests then alter the fake files after
 * Open: a RIN still passes the range check, and the fault is met at the open or the read. Where a
 * database is built inside the case loop, popups and loaded name tables do not carry over from one
 * case to the next.
 */
#include "paf/individual.h"

#include <gtest/gtest.h>

#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

// Separators depend on which pieces are present: the comma stands only between a surname and a
// suffix, and a missing piece leaves no extra blank.
TEST(ResolveRINName, NameShapes) {
  struct Case {
    const char* name;
    PafWriter::Person person;
    const char* full_name;
  };
  // The last two rows concern a token's own trailing blank. It is kept inside the name, so "Lee "
  // gives "Lee , Sr", but dropped at the end of the text, so "III " gives "III".
  const Case cases[] = {
      {"all five", {{"John", "Henry", "Paul"}, "Smith", "Jr"}, "John Henry Paul Smith, Jr"},
      {"two given and surname", {{"John", "Henry"}, "Smith"}, "John Henry Smith"},
      {"given and suffix, no comma", {{"John"}, "", "Jr"}, "John Jr"},
      {"surname only", {{}, "Smith"}, "Smith"},
      {"suffix only", {{}, "", "Jr"}, "Jr"},
      {"none", {}, "{not known}"},
      {"gap in given names", {{"", "Henry"}, "Smith"}, "Henry Smith"},
      {"last token's blank dropped", {{}, "", "III "}, "III"},
      {"surname with blank before comma", {{"Ann"}, "Lee ", "Sr"}, "Ann Lee , Sr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDatabase t;
    PafWriter w;
    uint16_t rin = w.Individual(c.person);
    t.Open(w);
    EXPECT_TRUE(Resolve_RIN_Name(t.db, rin).Ok());
    EXPECT_EQ(t.db.Rin.Full_Name, c.full_name);
    EXPECT_EQ(t.files.Open_Handles(), 0);
  }
}

TEST(ResolveRINName, LongNamesHeldWhole) {
  TestDatabase t;
  PafWriter w;
  std::string t17(17, 'a');
  uint16_t rin = w.Individual({{t17, t17 + "", t17},
                               std::string(17, 'b'),
                               std::string(17, 'c'),
                               'F',
                               {},
                               {std::string(17, 'p'), std::string(17, 'q'), std::string(17, 'r'),
                                std::string(17, 's'), std::string(17, 't')}});
  t.Open(w);
  Resolve_RIN_Name(t.db, rin);
  // Five tokens of 17 make 85; three blanks up to the surname and the two characters of ", "
  // before the suffix bring it to 90.
  EXPECT_EQ(t.db.Rin.Full_Name.size(), 90u);
  // Five pieces of 17 make 85, and four separators of two characters bring it to 93.
  EXPECT_EQ(t.db.Rin.Birth_Place.size(), 93u);
}

// Birth and death get the same pieces, so each shape is read through both pointer arrays, at
// offsets 15 and 39.
TEST(ResolveRINName, PlaceShapesDatesAndLinks) {
  struct Case {
    const char* name;
    std::vector<std::string> place;
    const char* text;
  };
  // A gap leaves no stray comma: pieces 1, 3 and 5 are joined as if they were neighbours, and no
  // pieces at all give the placeholder.
  const Case cases[] = {
      {"1, 3 and 5",
       {"Boston", "", "Suffolk", "", "Massachusetts"},
       "Boston, Suffolk, Massachusetts"},
      {"1 and 2", {"Boston", "Suffolk"}, "Boston, Suffolk"},
      {"only 5", {"", "", "", "", "USA"}, "USA"},
      {"only 4", {"", "", "", "USA"}, "USA"},
      {"none", {}, "{not known}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDatabase t;
    PafWriter w;
    PafWriter::Person p;
    p.Given = {"Eve"};
    p.Sex = 'F';
    p.Birth = Date_Of(1850, 1, 5);
    p.Birth_Place = c.place;
    p.Death_Place = c.place;
    p.Parent_MRIN = 7;
    p.Note_Pointer = 9;
    uint16_t rin = w.Individual(p);
    t.Open(w);
    EXPECT_TRUE(Resolve_RIN_Name(t.db, rin).Ok());
    EXPECT_EQ(t.db.Rin.Birth_Place, c.text);
    EXPECT_EQ(t.db.Rin.Death_Place, c.text);
    // A one-digit day is padded to two columns, hence the two blanks after the month.
    EXPECT_EQ(t.db.Rin.Birth_Date, "Jan  5, 1850");
    // No death date was set. A live record shows the unknown pattern here; empty text is kept for
    // deleted and unread records.
    EXPECT_EQ(t.db.Rin.Death_Date, "??? ??, ????");
    EXPECT_EQ(t.db.Rin.Sex_Text, "Female");
    // The links are copied from the record and not followed, so no marriage 7 or note 9 has to
    // exist.
    EXPECT_EQ(t.db.Rin.Parent_MRIN, 7);
    EXPECT_EQ(t.db.Rin.Note_Pointer, 9);
  }
}

// The match is exact, so lower-case letters fall through to Unknown. 'D' is absent because it
// takes the deleted path, which leaves Sex_Text empty.
TEST(ResolveRINName, SexBytes) {
  const std::pair<char, const char*> cases[] = {{'M', "Male"},     {'F', "Female"},
                                                {'m', "Unknown"},  {'f', "Unknown"},
                                                {'\0', "Unknown"}, {'X', "Unknown"}};
  for (const auto& c : cases) {
    // A char goes to to_string as an int, so the trace shows a number, readable even for the zero
    // byte.
    SCOPED_TRACE(std::string("sex byte ") + std::to_string(c.first));
    TestDatabase t;
    PafWriter w;
    uint16_t rin = w.Individual({{"Kim"}, "", "", c.first});
    t.Open(w);
    Resolve_RIN_Name(t.db, rin);
    EXPECT_EQ(t.db.Rin.Sex_Text, c.second);
  }
}

// Fill_Rin_View copies both links before it tests for deletion and returns before any other field.
// The record therefore has a name, date and place that must not show, and links 4 and 12 that
// must.
TEST(ResolveRINName, DeletedRecordKeepsLinks) {
  TestDatabase t;
  PafWriter w;
  uint16_t rin =
      w.Individual({{"Gone"}, "Away", "", 'D', Date_Of(1900), {"Here"}, {}, {}, 4, "", 12});
  t.Open(w);
  EXPECT_TRUE(Resolve_RIN_Name(t.db, rin).Ok());
  EXPECT_EQ(t.db.Rin.Full_Name, "{This RIN has been deleted from your database}");
  EXPECT_EQ(t.db.Rin.Sex_Text, "");
  EXPECT_EQ(t.db.Rin.Birth_Date, "");
  EXPECT_EQ(t.db.Rin.Birth_Place, "");
  EXPECT_EQ(t.db.Rin.Death_Date, "");
  EXPECT_EQ(t.db.Rin.Death_Place, "");
  EXPECT_EQ(t.db.Rin.Parent_MRIN, 4);
  EXPECT_EQ(t.db.Rin.Note_Pointer, 12);
  // A deleted record makes no token lookups, so the table is not loaded.
  EXPECT_EQ(t.db.Names.State, 0);
}

TEST(ResolveRINName, RangeAndFailuresEmptyTheView) {
  TestDatabase t;
  PafWriter w;
  // Both records have nonzero links, so a value left over from an earlier lookup would be noticed
  // when a later one fails.
  w.Individual({{"One"}, "", "", 'M', {}, {}, {}, {}, 3, "", 5});
  uint16_t last = w.Individual({{"Two"}, "", "", 'M', {}, {}, {}, {}, 3, "", 5});
  t.Open(w);
  ASSERT_EQ(t.db.RIN_Count, 2);
  EXPECT_TRUE(Resolve_RIN_Name(t.db, last).Ok());
  EXPECT_EQ(t.db.Rin.Full_Name, "Two");

  struct Case {
    const char* name;
    uint16_t rin;
    size_t popups;
  };
  const Case cases[] = {
      {"above count", 3, 0}, {"RIN 0 reads no header", 0, 0}, {"far above", 65535, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refills the view before each failing call, so the empty fields below prove that the call
    // itself cleared them.
    Resolve_RIN_Name(t.db, last);
    EXPECT_EQ(Resolve_RIN_Name(t.db, c.rin).Kind, Fault::Not_Found);
    EXPECT_EQ(t.db.Rin.Full_Name, "");
    EXPECT_EQ(t.db.Rin.Birth_Date, "");
    EXPECT_EQ(t.db.Rin.Sex_Text, "");
    EXPECT_EQ(t.db.Rin.Parent_MRIN, 0);
    EXPECT_EQ(t.db.Rin.Note_Pointer, 0);
    // The range check returns before the file is opened, so no popup appears. The list is shared
    // by all three cases and has to stay empty throughout.
    EXPECT_EQ(t.host.errors.size(), c.popups);
  }

  Resolve_RIN_Name(t.db, last);
  t.files.unopenable.insert(Indiv_File);
  // RINs 1 and 2 are within the count, so these calls get as far as the open. Each one fails and
  // shows its own popup, as a failed open is not remembered.
  EXPECT_EQ(Resolve_RIN_Name(t.db, 1).Kind, Fault::Permission);
  EXPECT_EQ(Resolve_RIN_Name(t.db, 2).Kind, Fault::Permission);
  EXPECT_EQ(t.db.Rin.Parent_MRIN, 0);
  EXPECT_EQ(t.db.Rin.Note_Pointer, 0);
  EXPECT_EQ(t.host.errors, std::vector<std::string>(2, "Error opening: INDIV2.DAT"));
  EXPECT_EQ(t.files.Open_Handles(), 0);
}

TEST(ResolveRINName, PartialAndShrunkRecords) {
  TestDatabase t;
  PafWriter w;
  w.Individual({{"Whole"}, "", "", 'F', {}, {}, {}, {}, 3, "", 5});
  w.Individual({{"Cut"}, "", "", 'M', Date_Of(1900), {}, {}, {}, 3, "", 5});
  // The cut keeps the name pointers, the sex byte at 10 and the first birth date byte at 11. The
  // parent link at 78 is lost.
  w.Indiv_Dat.resize(w.Indiv_Dat.size() - 80);  // only bytes 0-11 of record 2
  t.Open(w);
  // A record that is only partly in the file still counts, otherwise RIN 2 would be refused as out
  // of range.
  ASSERT_EQ(t.db.RIN_Count, 2);
  EXPECT_TRUE(Resolve_RIN_Name(t.db, 2).Ok());
  EXPECT_EQ(t.db.Rin.Full_Name, "Cut");
  EXPECT_EQ(t.db.Rin.Sex_Text, "Male");
  // The bytes past the end of the file read as 0.
  EXPECT_EQ(t.db.Rin.Death_Date, "??? ??, ????");
  // The record was written with parent 3, but offset 78 is beyond the cut.
  EXPECT_EQ(t.db.Rin.Parent_MRIN, 0);
  // A file that shrank below a counted record: not read, no popup.
  t.files.files[Indiv_File].resize(92 * 2);
  // Record 2 starts at 2 * 92 = 184, exactly the new end of the file, so not one byte of it can be
  // read. RIN_Count is still 2, which lets the call through to the read.
  EXPECT_EQ(Resolve_RIN_Name(t.db, 2).Kind, Fault::Damaged);
  EXPECT_TRUE(t.host.errors.empty());
}

TEST(ResolveRINName, OneOpenOneReadPerRecord) {
  TestDatabase t;
  PafWriter w;
  uint16_t rin = w.Individual({{"Ann"}, "Lee"});
  t.Open(w);
  // Taken after Open, so that opens made at start-up are left out of the comparison.
  int opens = t.files.open_count[Indiv_File];
  Resolve_RIN_Name(t.db, rin);
  Resolve_RIN_Name(t.db, rin);
  // Asking for the same RIN twice opens the file twice: individual records are not cached between
  // calls.
  EXPECT_EQ(t.files.open_count[Indiv_File], opens + 2);
  EXPECT_EQ(t.files.Open_Handles(), 0);
}

TEST(ResolveRINName, NameFileMissingDropsPiecesWithOnePopupEach) {
  TestDatabase t;
  PafWriter w;
  uint16_t rin = w.Individual({{"Ann"}, "Lee", "", 'F', {}, {"Town"}});
  t.Open(w);
  // Removed after Open and before the first token lookup, so the record still holds nonzero
  // pointers that can no longer be turned into text.
  t.files.files.erase(Name_File);
  // The status tells only whether the individual record was read; failed name lookups do not
  // change it.
  EXPECT_TRUE(Resolve_RIN_Name(t.db, rin).Ok());
  EXPECT_EQ(t.db.Rin.Full_Name, "{not known}");
  EXPECT_EQ(t.db.Rin.Birth_Place, "{not known}");
  // Given name, surname, birth place: one popup per nonzero pointer.
  EXPECT_EQ(t.host.errors, std::vector<std::string>(3, "Error opening: NAME2.DAT"));
}

}  // namespace
}  // namespace wirlo

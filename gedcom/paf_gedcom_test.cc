#include "gedcom/paf_gedcom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "gedcom/gedcom_text.h"
#include "gedcom/gedcom_writer.h"
#include "paf/writer/paf_writer.h"
#include "platform/ascii_fold.h"
#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

// The lines of one record ("0 @I1@ INDI" up to the next level 0 line).
std::string Record_Of(const std::string& gedcom, const std::string& head) {
  size_t start = gedcom.find(head + "\n");
  if (start == std::string::npos) return "(no " + head + ")";
  size_t end = gedcom.find("\n0 ", start);
  return gedcom.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

bool Has_Line(const std::string& gedcom, const std::string& line) {
  return gedcom.find("\n" + line + "\n") != std::string::npos;
}

std::string Convert(TestDatabase& t, GedcomLoadReport* report = nullptr,
                    const GedcomSettings& settings = GedcomSettings{}) {
  StringSink out;
  GedcomLoadReport r = Write_Gedcom_Database(t.db, settings, out);
  EXPECT_TRUE(r.Written);
  if (report != nullptr) *report = r;
  return out.Text;
}

// Every line, its line feed included, within the GEDCOM limit; a level
// digit starts each.
void Expect_Sound_Lines(const std::string& gedcom, const std::string& name) {
  size_t start = 0;
  while (start < gedcom.size()) {
    size_t end = gedcom.find('\n', start);
    ASSERT_NE(end, std::string::npos) << name << ": the last line has no line feed";
    EXPECT_LE(end + 1 - start, Gedcom_Line_Limit) << name << ": " << gedcom.substr(start, 40);
    EXPECT_TRUE(gedcom[start] >= '0' && gedcom[start] <= '3') << name << " at " << start;
    start = end + 1;
  }
}

// A small family: a divorced couple with three children (one deleted), a
// deleted marriage and a marriage whose husband is deleted.
struct Family : TestDatabase {
  std::string long_line;

  Family() {
    PafWriter w;
    for (int i = 0; i < 45; ++i) long_line += "M\x81ller ";  // 360 bytes, past one block
    PafWriter::Person hans;
    hans.Given = {"Hans", "J\x81rg", "Peter"};
    hans.Surname = "M\x81ller";
    hans.Title = "Jr.";
    hans.Sex = 'M';
    hans.Birth = Date_Of(1993, 11, 15, Qualifier_About);
    hans.Birth_Place = {"Z\x81rich", "", "Schweiz"};
    hans.Death = Date_Of(0, 11, 15);
    hans.Death_Place = {};
    hans.Note = "First line\n\n" + long_line + "\nmail@home\n" + std::string(300, 'x');
    w.Individual(hans);  // 1
    PafWriter::Person anna;
    anna.Given = {"Anna"};
    anna.Surname = "Meier";
    anna.Sex = 'F';
    anna.Birth = Date_Of(1850, 0, 0, Qualifier_Before);
    anna.Death = Date_Of(1920, 17, 3, Qualifier_About);  // a status code
    anna.Death_Place = {"Bern"};
    w.Individual(anna);  // 2
    PafWriter::Person child;
    child.Sex = 'M';
    child.Surname = "M\x81ller";
    child.Parent_MRIN = 1;
    child.Given = {"Deleted"};
    child.Sex = 'D';
    w.Individual(child);  // 3, deleted
    child.Sex = 'F';
    child.Given = {"Eva"};
    child.Birth = Date_Of(1951, 2, 29, Qualifier_None, 1);  // marked {dd}
    w.Individual(child);                                    // 4
    child.Given = {"Otto"};
    child.Sex = 'x';
    child.Birth = Date_Of(1953, 6);
    w.Individual(child);  // 5
    child.Given = {"Lost"};
    child.Sex = 'M';
    child.Parent_MRIN = 2;
    child.Birth = {};
    w.Individual(child);  // 6, child of the deleted marriage
    w.Marriage({1, 2, Date_Of(1950, 6, 0), {"Bern", "Bern", "Schweiz"}, 'Y'});  // 1
    w.Marriage({1, 7, Date_Of(1960), {}, 'D'});                                 // 2, deleted
    w.Marriage({3, 2, {}, {}, 0});                     // 3, deleted husband
    w.Marriage({0, 0, Date_Of(1970, 1, 1), {}, 'y'});  // 4, 'y' is not divorced
    Open(w);
  }
};

TEST(PafGedcomTest, WritesAnIndividual) {
  Family t;
  std::string out = Convert(t);
  std::string utf8_long;
  for (int i = 0; i < 45; ++i) utf8_long += "Müller ";
  utf8_long.pop_back();  // the blank at the end of the line is dropped
  EXPECT_EQ(Record_Of(out, "0 @I1@ INDI"),
            "0 @I1@ INDI\n"
            "1 NAME Hans Jürg Peter /Müller/ Jr.\n"
            "2 GIVN Hans Jürg Peter\n"
            "2 SURN Müller\n"
            "2 NSFX Jr.\n"
            "1 SEX M\n"
            "1 BIRT\n"
            "2 DATE ABT 15 NOV 1993\n"
            "2 PLAC Zürich, Schweiz\n"
            "1 DEAT\n"
            "2 DATE (Nov 15, ????)\n"
            "1 FAMS @F1@\n"
            "1 NOTE First line\n"
            "2 CONT\n"
            "2 CONT " +
                utf8_long.substr(0, 246) +
                "\n"
                "2 CONC " +
                utf8_long.substr(246) +
                "\n"
                "2 CONT mail@@home\n"
                "2 CONT " +
                std::string(247, 'x') +
                "\n"
                "2 CONC " +
                std::string(53, 'x') + "\n");
}

TEST(PafGedcomTest, WritesAFamilyWithItsLiveChildrenInRinOrder) {
  Family t;
  std::string out = Convert(t);
  EXPECT_EQ(Record_Of(out, "0 @F1@ FAM"),
            "0 @F1@ FAM\n"
            "1 HUSB @I1@\n"
            "1 WIFE @I2@\n"
            "1 CHIL @I4@\n"
            "1 CHIL @I5@\n"
            "1 MARR\n"
            "2 DATE JUN 1950\n"
            "2 PLAC Bern, Bern, Schweiz\n"
            "1 DIV\n");
  EXPECT_EQ(Record_Of(out, "0 @F3@ FAM"), "0 @F3@ FAM\n1 WIFE @I2@\n");
  EXPECT_EQ(Record_Of(out, "0 @F4@ FAM"), "0 @F4@ FAM\n1 MARR\n2 DATE 1 JAN 1970\n");
}

TEST(PafGedcomTest, LeavesOutDeletedRecordsAndLinksToThem) {
  Family t;
  GedcomLoadReport report;
  std::string out = Convert(t, &report);
  EXPECT_EQ(out.find("@I3@"), std::string::npos) << "the deleted individual";
  EXPECT_EQ(out.find("@F2@"), std::string::npos) << "the deleted marriage";
  EXPECT_EQ(Record_Of(out, "0 @I6@ INDI"),
            "0 @I6@ INDI\n1 NAME Lost /Müller/\n2 GIVN Lost\n2 SURN Müller\n1 SEX M\n");
  // Anna: wife in MRIN 1 and 3; neither deleted record leaves a trace.
  EXPECT_EQ(Record_Of(out, "0 @I2@ INDI"),
            "0 @I2@ INDI\n"
            "1 NAME Anna /Meier/\n"
            "2 GIVN Anna\n"
            "2 SURN Meier\n"
            "1 SEX F\n"
            "1 BIRT\n"
            "2 DATE BEF 1850\n"
            "1 DEAT\n"
            "2 DATE (ABT com  3, 1920)\n"
            "2 PLAC Bern\n"
            "1 FAMS @F1@\n"
            "1 FAMS @F3@\n");
  EXPECT_TRUE(Has_Line(out, "1 FAMC @F1@"));
  EXPECT_TRUE(Has_Line(out, "2 DATE (Feb 29, 1951{dd})"));
  EXPECT_TRUE(Has_Line(out, "1 SEX U"));
  // Deleted records are not damage.
  EXPECT_EQ(report.Skipped_Records, 0);
  EXPECT_EQ(report.Damaged_Links, 0);
  EXPECT_TRUE(t.host.errors.empty());
  EXPECT_EQ(t.files.Open_Handles(), 0);
  EXPECT_EQ(out.substr(out.size() - 7), "0 TRLR\n");
}

TEST(PafGedcomTest, ReportsDamagedRecordsAndGoesOn) {
  struct Case {
    const char* name;
    void (*damage)(PafWriter& w);
    const char* error;   // the first message
    const char* record;  // the record the damage is in
    const char* absent;  // what that record loses; null: the whole record
    int skipped, links;
  };
  const Case cases[] = {
      {"individual cut short", [](PafWriter& w) { w.Indiv_Dat.resize(w.Indiv_Dat.size() - 10); },
       "RIN 2: the record is cut short by the end of INDIV2.DAT; left out", "0 @I2@ INDI", nullptr,
       1, 0},
      {"marriage cut short", [](PafWriter& w) { w.Marr_Dat.resize(w.Marr_Dat.size() - 1); },
       "MRIN 1: the record is cut short by the end of MARR2.DAT; left out", "0 @F1@ FAM", nullptr,
       1, 0},
      {"parent MRIN past the end", [](PafWriter& w) { w.Indiv_Dat[2 * 92 + 78] = 9; },
       "RIN 2: parent MRIN 9 is not in MARR2.DAT; link dropped", "0 @I2@ INDI", "FAMC", 0, 1},
      {"husband past the end", [](PafWriter& w) { w.Marr_Dat[28] = 50; },
       "MRIN 1: husband RIN 50 is not in INDIV2.DAT; link dropped", "0 @F1@ FAM", "HUSB", 0, 1},
      {"name token past the end", [](PafWriter& w) { w.Indiv_Dat[92 + 2] = 77; },
       "RIN 1: name token 77 is not in NAME2.DAT", "0 @I1@ INDI", "GIVN", 0, 1},
      {"note block past the end", [](PafWriter& w) { w.Indiv_Dat[92 + 90] = 40; },
       "RIN 1: note block 40 is not in NOTES2.DAT; note left out", "0 @I1@ INDI", "NOTE", 0, 1},
  };
  for (const Case& c : cases) {
    PafWriter w;
    PafWriter::Person p;
    p.Given = {"Ann"};
    p.Note = "hello";
    w.Individual(p);
    p.Parent_MRIN = 1;
    w.Individual(p);
    w.Marriage({1, 0, {}, {}, 0});
    c.damage(w);
    TestDatabase t;
    t.Open(w);
    GedcomLoadReport report;
    std::string out = Convert(t, &report);
    ASSERT_FALSE(t.host.errors.empty()) << c.name;
    EXPECT_EQ(t.host.errors[0], c.error) << c.name;
    if (c.absent == nullptr) {
      EXPECT_EQ(out.find(std::string(c.record) + "\n"), std::string::npos) << c.name;
    } else {
      std::string record = Record_Of(out, c.record);
      EXPECT_EQ(record.find("0 @"), 0u) << c.name;
      EXPECT_EQ(record.find(c.absent), std::string::npos) << c.name << "\n" << record;
    }
    EXPECT_EQ(report.Skipped_Records, c.skipped) << c.name;
    EXPECT_EQ(report.Damaged_Links, c.links) << c.name;
    EXPECT_EQ(out.substr(out.size() - 7), "0 TRLR\n") << c.name;
  }
}

TEST(PafGedcomTest, SurvivesUnreadableFilesAndLoopingNotes) {
  PafWriter w;
  PafWriter::Person p;
  p.Given = {"Ann"};
  uint16_t block = w.Note_Block(std::string("loop", 4), 0);
  w.Set_Note_Link(block, block);  // the block links to itself
  p.Note_Pointer = block;
  w.Individual(p);
  w.Individual(p);
  TestDatabase t;
  t.Open(w);
  std::string out = Convert(t);
  EXPECT_TRUE(Has_Line(out, "1 NOTE loop")) << out;

  t.files.unopenable.insert(Indiv_File);
  GedcomLoadReport report;
  out = Convert(t, &report);
  EXPECT_EQ(report.Skipped_Records, 2);
  ASSERT_GE(t.host.errors.size(), 2u);
  EXPECT_EQ(t.host.errors[0], "Error opening: INDIV2.DAT");
  EXPECT_EQ(t.host.errors[1], "RIN 1: the record cannot be read; left out");
  EXPECT_EQ(out, Gedcom_Header(LocalTime{}) + Gedcom_Trailer);
}

// Files of random bytes: whatever they hold, the conversion ends with a
// whole file and every handle closed.
TEST(PafGedcomTest, SurvivesFilesOfRandomBytes) {
  std::mt19937 random(20261222);
  auto bytes = [&](size_t most) {
    std::string s(random() % most, '\0');
    for (char& c : s) c = static_cast<char>(random() % 4 == 0 ? random() % 8 : random());
    return s;
  };
  for (int round = 0; round < 40; ++round) {
    TestDatabase t;
    t.files.Put(Indiv_File, bytes(92 * 40));
    t.files.Put(Marr_File, bytes(28 * 40));
    t.files.Put(Name_File, bytes(21 * 40));
    t.files.Put(Notes_File, bytes(256 * 12));
    t.Count();
    std::string out = Convert(t);
    ASSERT_GE(out.size(), 7u) << "round " << round;
    EXPECT_EQ(out.substr(out.size() - 7), "0 TRLR\n") << "round " << round;
    EXPECT_EQ(t.files.Open_Handles(), 0) << "round " << round;
    Expect_Sound_Lines(out, "round " + std::to_string(round));
  }
}

TEST(PafGedcomTest, LinksThePicturesThePhotoRuleFinds) {
  Family t;
  for (const char* name : {"RIN1.GIF", "RIN1.BMP", "rin2.bmp", "RIN3.GIF", "RIN9.GIF", "MRIN1.BMP",
                           "MRIN2.GIF", "MRIN3.gif"})
    t.files.Put(name, "GIF89a");
  GedcomSettings settings;
  settings.Photos = Find_Photos(t.db);
  settings.Media_Prefix = "../db/";
  settings.Disk_Name = [&t](const std::string& dos_name) { return t.files.Find(dos_name); };
  std::string out = Convert(t, nullptr, settings);
  // The GIF before the BMP; the deleted RIN 3 and MRIN 2 and the RIN past
  // the end have no record to link from. Each is titled with its record and
  // the name or couple as Wirlo shows them.
  std::string person = Record_Of(out, "0 @I1@ INDI");
  EXPECT_EQ(person.substr(person.rfind("\n1 ") + 1), "1 OBJE @MI1@\n");
  EXPECT_TRUE(Has_Line(Record_Of(out, "0 @I2@ INDI"), "1 OBJE @MI2@"));
  EXPECT_EQ(Record_Of(out, "0 @I4@ INDI").find("OBJE"), std::string::npos);
  EXPECT_EQ(Record_Of(out, "0 @F1@ FAM").substr(Record_Of(out, "0 @F1@ FAM").rfind("\n1 ") + 1),
            "1 OBJE @MF1@\n");
  size_t records = out.find("0 @MI1@ OBJE\n");
  ASSERT_NE(records, std::string::npos) << out;
  EXPECT_EQ(out.substr(records),
            "0 @MI1@ OBJE\n1 FILE ../db/RIN1.GIF\n2 FORM gif\n"
            "2 TITL RIN 1 Hans J\u00FCrg Peter M\u00FCller, Jr.\n"
            "0 @MI2@ OBJE\n1 FILE ../db/rin2.bmp\n2 FORM bmp\n2 TITL RIN 2 Anna Meier\n"
            "0 @MF1@ OBJE\n1 FILE ../db/MRIN1.BMP\n2 FORM bmp\n"
            "2 TITL MRIN 1 Hans J\u00FCrg Peter M\u00FCller, Jr. & Anna Meier {divorced}\n"
            "0 @MF3@ OBJE\n1 FILE ../db/MRIN3.gif\n2 FORM gif\n"
            "2 TITL MRIN 3 {This RIN has been deleted from your database} & Anna Meier\n"
            "0 TRLR\n");
  EXPECT_EQ(t.files.Open_Handles(), 0);

  // No photo table: no pictures.
  EXPECT_EQ(Convert(t).find("OBJE"), std::string::npos);
}

// Counts the names asked about.
class AskedFiles : public ForwardingFileSystem {
 public:
  using ForwardingFileSystem::ForwardingFileSystem;
  std::vector<std::string> asked;
  bool Exists(const std::string& name) override {
    asked.push_back(name);
    return Target().Exists(name);
  }
};

TEST(PafGedcomTest, FindsThePicturesFromOneListingAsNameByName) {
  Family t;
  const std::vector<std::string> pictures = {
      "RIN1.GIF",  "RIN1.BMP",   "rin2.bmp",     "rin4.gif",  "RIN4.GIF",  // the exact name first
      "rin5.gif",  "Rin5.Gif",   "RIN5.BMP",                               // two GIFs: neither
      "RIN6.GIF",  "RIN6.BMP",   "MRIN1.BMP",    "mrin2.GIF", "MRIN3.gif",
      "RIN99.GIF", "RIN012.GIF", "RIN3.GIF.BAK", "PHOTO.DRV"};
  for (const std::string& name : pictures) t.files.Put(name, "GIF89a");
  // Listed, but not a file that opens (a folder, say).
  t.files.unopenable = {"RIN6.GIF", "MRIN3.gif"};
  std::vector<std::string> entries;
  for (const auto& file : t.files.files) entries.push_back(file.first);

  AskedFiles asked(t.files);
  PafDatabase db(asked, t.memory, t.host);
  Take_Record_Counts(db);
  PhotoTable listed = Find_Photos(db, entries);
  using F = PhotoForm;
  EXPECT_EQ(listed.RIN, (std::vector<F>{F::None, F::Gif, F::Bmp, F::None, F::Gif, F::Bmp, F::Bmp}));
  EXPECT_EQ(listed.MRIN, (std::vector<F>{F::None, F::Bmp, F::Gif, F::None, F::None}));
  // Only names the listing holds were asked about.
  for (const std::string& name : asked.asked) {
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
      return Equal_Ignoring_Case(entry, name);
    })) << name;
  }
  PhotoTable by_name = Find_Photos(t.db);
  EXPECT_EQ(listed.RIN, by_name.RIN);
  EXPECT_EQ(listed.MRIN, by_name.MRIN);
}

TEST(PafGedcomTest, KeepsNoteLinesWithinTheLineLimit) {
  struct Case {
    const char* name;
    std::string line;  // code page 437
    size_t lines;      // NOTE and CONC lines it gives
  };
  const Case cases[] = {
      {"ASCII at the limit", std::string(247, 'x'), 1},
      {"ASCII one past the limit", std::string(248, 'x'), 2},
      {"two-byte letters", std::string(124, '\x81'), 2},
      {"three-byte box drawing", std::string(100, '\xC4'), 2},
      {"at signs, doubled", std::string(124, '@') + "x", 2},
      {"words",
       [] {
         std::string words;
         for (int i = 0; i < 60; ++i) words += "Ch\x83teau ";
         return words + "end";
       }(),
       3},
  };
  for (const Case& c : cases) {
    PafWriter w;
    PafWriter::Person p;
    p.Note = c.line;
    w.Individual(p);
    TestDatabase t;
    t.Open(w);
    std::string out = Convert(t);
    Expect_Sound_Lines(out, c.name);
    std::string note = Record_Of(out, "0 @I1@ INDI");
    note = note.substr(note.find("1 NOTE "));
    std::string joined;
    size_t lines = 0;
    for (size_t at = 0; at < note.size(); at = note.find('\n', at) + 1, ++lines)
      joined += note.substr(at + 7, note.find('\n', at) - at - 7);
    EXPECT_EQ(lines, c.lines) << c.name << "\n" << note;
    EXPECT_EQ(joined, Gedcom_Escape(Cp437_To_Utf8(c.line))) << c.name;
  }
}

TEST(PafGedcomTest, StopsWhenTheOutputFails) {
  struct FailingSink : GedcomSink {
    int writes = 0;
    bool Write(std::string_view) override { return ++writes < 3; }
  };
  Family t;
  FailingSink out;
  GedcomLoadReport report = Write_Gedcom_Database(t.db, GedcomSettings{}, out);
  EXPECT_FALSE(report.Written);
  EXPECT_EQ(out.writes, 3);
  EXPECT_EQ(t.files.Open_Handles(), 0);
}

TEST(PafGedcomTest, DrivesTheProgressOncePerRecord) {
  Family t;
  Convert(t);
  // 4 marriages and 6 individuals, then the closing call.
  ASSERT_EQ(t.host.progress.size(), 11u);
  EXPECT_EQ(t.host.progress.front(), (std::pair<uint32_t, uint32_t>(0, 9)));
  EXPECT_EQ(t.host.progress.back(), (std::pair<uint32_t, uint32_t>(9, 9)));
}

}  // namespace
}  // namespace wirlo

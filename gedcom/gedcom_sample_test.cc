// The sample database as GEDCOM: exact records in process, and, where
// gramps is installed, the file read by gramps and checked against what
// Wirlo's own readers say of the same database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "gedcom/gedcom_test_support.h"
#include "gedcom/gedcom_text.h"
#include "gedcom/gedcom_writer.h"
#include "gedcom/paf_gedcom.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/notes.h"
#include "platform/testing/test_database.h"
#include "sample/sample_family.h"

namespace wirlo {
namespace {

std::string Record_Of(const std::string& gedcom, const std::string& head) {
  size_t start = gedcom.find(head + "\n");
  if (start == std::string::npos) return "(no " + head + ")";
  size_t end = gedcom.find("\n0 ", start);
  return gedcom.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// The sample with a few more records for the dates that GEDCOM writes in
// its own ways: years below 100 and 29 February of years that only the
// Julian calendar makes leap years (RINs 64 to 66, MRIN 26).
PafWriter Sample_With_Date_Cases() {
  PafWriter w = Build_Sample_Family();
  PafWriter::Person p;
  p.Given = {"Aelia"};
  p.Surname = "Antiqua";
  p.Sex = 'F';
  p.Birth = Date_Of(20, 3, 5);
  p.Death = Date_Of(99, 0, 0, Qualifier_About);
  p.Death_Place = {"Roma"};
  w.Individual(p);  // 64
  p.Given = {"Julius"};
  p.Surname = "Calendar";
  p.Sex = 'M';
  p.Birth = Date_Of(1500, 2, 29);
  p.Death = Date_Of(1, 1, 1);
  p.Death_Place = {};
  w.Individual(p);  // 65
  p.Given = {"Gregory"};
  p.Birth = Date_Of(1900, 2, 29, Qualifier_About);
  p.Death = Date_Of(2000, 2, 29);
  w.Individual(p);                                                             // 66
  w.Marriage({65, 64, Date_Of(1700, 2, 29, Qualifier_After), {"Roma"}, 'Y'});  // 26
  return w;
}

struct Sample : TestDatabase {
  Sample() { Open(Build_Sample_Family()); }
  std::string Gedcom() {
    StringSink out;
    Write_Gedcom_Database(db, GedcomSettings{}, out);
    return out.Text;
  }
};

TEST(GedcomSampleTest, WritesTheRecordsOfTheSample) {
  Sample s;
  std::string out = s.Gedcom();
  EXPECT_EQ(Record_Of(out, "0 @I12@ INDI"),
            "0 @I12@ INDI\n"
            "1 NAME Heinrich Henry /Müller/\n"
            "2 GIVN Heinrich Henry\n"
            "2 SURN Müller\n"
            "1 SEX M\n"
            "1 BIRT\n"
            "2 DATE 5 JAN 1850\n"
            "2 PLAC Cincinnati, Hamilton, Ohio, USA\n"
            "1 DEAT\n"
            "2 DATE 20 FEB 1917\n"
            "2 PLAC Woodland Cemetery, Dayton, Montgomery, Ohio, USA\n"
            "1 FAMC @F4@\n"
            "1 FAMS @F6@\n"
            "1 NOTE Born Heinrich, he was called Henry from his schooldays on.\n"
            "2 CONT He enlisted in the U.S. ARMY in 1868 and served five years with the cavalry "
            "on the Kansas frontier, mostly building roads and telegraph lines; his discharge "
            "paper calls him a steady soldier and a good horseman.\n"
            "2 CONT\n"
            "2 CONT Back in Ohio he opened a harness shop in Dayton, which his son Walter later "
            "ran.\n"
            "2 CONT Family story says he kept his army saddle in the shop window until the day "
            "he died.\n");
  // Children in RIN order, the deleted RIN 17 left out.
  EXPECT_EQ(Record_Of(out, "0 @F4@ FAM"),
            "0 @F4@ FAM\n1 HUSB @I7@\n1 WIFE @I9@\n1 CHIL @I12@\n1 CHIL @I13@\n1 CHIL @I14@\n"
            "1 MARR\n2 DATE 20 APR 1845\n2 PLAC Cincinnati, Hamilton, Ohio, USA\n");
  EXPECT_EQ(Record_Of(out, "0 @F5@ FAM"),
            "0 @F5@ FAM\n1 HUSB @I7@\n1 WIFE @I11@\n1 CHIL @I15@\n1 CHIL @I16@\n"
            "1 MARR\n2 DATE AFT 1853\n2 PLAC Cincinnati, Hamilton, Ohio, USA\n");
  EXPECT_EQ(Record_Of(out, "0 @F8@ FAM"),
            "0 @F8@ FAM\n1 HUSB @I20@\n1 WIFE @I14@\n1 CHIL @I29@\n"
            "1 MARR\n2 DATE 1 SEP 1870\n2 PLAC Cincinnati, Hamilton, Ohio, USA\n1 DIV\n");
  EXPECT_EQ(Record_Of(out, "0 @F24@ FAM"), "0 @F24@ FAM\n1 WIFE @I32@\n1 CHIL @I63@\n");
  EXPECT_EQ(Record_Of(out, "0 @F25@ FAM"), "0 @F25@ FAM\n1 HUSB @I41@\n1 MARR\n2 PLAC Columbus\n");
  EXPECT_EQ(out.find("@I17@"), std::string::npos);
  EXPECT_EQ(out.find("@F11@"), std::string::npos);
  EXPECT_NE(Record_Of(out, "0 @I14@ INDI").find("\n2 DATE (Mar ??, 1848{dd})\n"),
            std::string::npos);
  EXPECT_NE(Record_Of(out, "0 @F13@ FAM").find("\n2 DATE (May ??, 1899{dd})\n"), std::string::npos);
  EXPECT_NE(Record_Of(out, "0 @I57@ INDI").find("\n1 SEX U\n"), std::string::npos);
  EXPECT_NE(Record_Of(out, "0 @I50@ INDI").find("\n1 NAME Frederick /Müller/ III\n"),
            std::string::npos);
  // RIN 7's note runs over several blocks, with a line of more than 255
  // characters: CONC pieces that join to the line.
  std::string friedrich = Record_Of(out, "0 @I7@ INDI");
  EXPECT_NE(friedrich.find("\n2 CONC "), std::string::npos);
  EXPECT_NE(friedrich.find("\n2 CONT In 1845 he married Sophie Lefèvre, whose family had come "
                           "from Château-Sablon.\n"),
            std::string::npos);
  EXPECT_TRUE(s.host.errors.empty());
}

// --- other readers ---

std::string Find_Program(const char* name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::string();
}

// The sections of a gramps CSV export, by the first cell of their header
// row, each a list of rows of cells.
using CsvRows = std::vector<std::vector<std::string>>;
std::map<std::string, CsvRows> Read_Csv_Sections(const std::string& text) {
  std::map<std::string, CsvRows> sections;
  CsvRows* current = nullptr;
  std::vector<std::string> row;
  std::string cell;
  bool quoted = false, header = true;
  for (size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : '\n';
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(cell);
      cell.clear();
    } else if (c == '\n') {
      row.push_back(cell);
      cell.clear();
      if (row.size() == 1 && row[0].empty()) {
        header = true;
      } else if (header) {
        current = &sections[row[0]];
        header = false;
      } else if (current != nullptr) {
        current->push_back(row);
      }
      row.clear();
    } else if (c != '\r') {
      cell += c;
    }
  }
  return sections;
}

std::string Gramps_Id(char kind, unsigned number) {
  char id[16];
  std::snprintf(id, sizeof id, "[%c%04u]", kind, number);
  return id;
}

// How gramps' CSV export writes a date that GEDCOM said exactly, or the
// phrase itself. A 29 February is a Julian date in the years that are leap
// years only in that calendar.
std::string Csv_Date(const uint8_t* bytes) {
  PafDateFields f = Unpack_Date(bytes);
  std::string text = Decode_Date(bytes[0], bytes[1], bytes[2], bytes[3]);
  if (f.Year == 0 && f.Month_Code == 0 && f.Day == 0 && f.DD_Flag == 0) return "";
  bool gregorian_leap = f.Year % 4 == 0 && (f.Year % 100 != 0 || f.Year % 400 == 0);
  bool julian = f.Month_Code == 2 && f.Day == 29 && f.Year % 4 == 0 && !gregorian_leap;
  static const unsigned days[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (f.DD_Flag != 0 || f.Year == 0 || f.Month_Code > 12 || (f.Day != 0 && f.Month_Code == 0) ||
      (f.Month_Code != 0 && f.Day > days[f.Month_Code]) ||
      (f.Month_Code == 2 && f.Day == 29 && f.Year % 4 != 0))
    return "(" + text + ")";
  static const char* const qualifier[4] = {"before ", "about ", "", "after "};
  char date[32];
  if (f.Month_Code == 0) {
    std::snprintf(date, sizeof date, "%u", f.Year);
  } else {
    std::snprintf(date, sizeof date, "%u-%02u-%02u", f.Year, f.Month_Code, f.Day);
  }
  return qualifier[f.Qualifier] + std::string(date) + (julian ? " (Julian)" : "");
}

// The pictures the photo rule finds in a folder, by GEDCOM record name
// ("@I12@"), the GIF first.
std::map<std::string, std::string> Pictures_In(const std::string& folder, uint16_t rins,
                                               uint16_t mrins) {
  std::map<std::string, std::string> pictures;
  for (auto [kind, stem, count] :
       {std::tuple<char, const char*, uint16_t>{'I', "RIN", rins}, {'F', "MRIN", mrins}}) {
    for (unsigned n = 1; n <= count; ++n) {
      for (const char* extension : {".GIF", ".BMP"}) {
        std::string name = stem + std::to_string(n) + extension;
        if (std::filesystem::exists(folder + "/" + name)) {
          pictures["@" + std::string(1, kind) + std::to_string(n) + "@"] = name;
          break;
        }
      }
    }
  }
  return pictures;
}

// The value of the first line of a record that starts with prefix, or "".
std::string Line_Value(const std::string& record, const std::string& prefix) {
  size_t at = record.find("\n" + prefix);
  if (at == std::string::npos) return "";
  at += 1 + prefix.size();
  return record.substr(at, record.find('\n', at) - at);
}

// The text of NOTE records in a GEDCOM file, by xref, CONT as a line feed.
std::map<std::string, std::string> Note_Records(const std::string& gedcom) {
  std::map<std::string, std::string> notes;
  std::stringstream lines(gedcom);
  std::string line, current;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("0 @N", 0) == 0) {
      size_t end = line.find("@ NOTE", 3);
      current = line.substr(2, end - 1);
      notes[current] = end + 6 < line.size() ? line.substr(end + 7) : "";
    } else if (line.rfind("0 ", 0) == 0) {
      current.clear();
    } else if (!current.empty() && line.rfind("1 CONT", 0) == 0) {
      notes[current] += "\n" + (line.size() > 7 ? line.substr(7) : "");
    } else if (!current.empty() && line.rfind("1 CONC", 0) == 0) {
      notes[current] += line.size() > 7 ? line.substr(7) : "";
    }
  }
  return notes;
}

// Debian's libgedcom-perl checks the file against its GEDCOM 5.5.1
// grammar: the sample as built, pictures and all, and the sample with the
// date cases. Every line fits the limit.
TEST(GedcomSampleTest, PerlGedcomFindsNoFault) {
  std::string perl = Find_Program("perl");
  if (perl.empty() || Run_Program({perl, "-MGedcom", "-e", "1"}).Status != 0)
    GTEST_SKIP() << "libgedcom-perl is not installed";
  // Not read_only: that mode skips the grammar of the lines below a record.
  const char* validate =
      "my $ged = Gedcom->new(gedcom_file => $ARGV[0], grammar_version => '5.5.1');"
      "if ($ged->validate) { print \"valid\\n\"; exit 0 } exit 1";
  ScopedTempDir temp;
  ASSERT_TRUE(Sample_With_Date_Cases().Write_To_Directory(temp.File("dates")));
  for (std::string folder : {std::string(WIRLO_SAMPLE_DB_DIR), temp.File("dates")}) {
    std::string ged = temp.File("out.ged");
    ProgramRun convert = Run_Program({WIRLO_GEDCOM_PROGRAM, folder, "-o", ged});
    ASSERT_EQ(convert.Status, 0) << folder << ": " << convert.Err;
    std::string text = Read_Whole_File(ged);
    EXPECT_EQ(Long_Line(text), "") << folder;
    ProgramRun check = Run_Program({perl, "-MGedcom", "-e", validate, ged});
    EXPECT_EQ(check.Status, 0) << folder << ": " << check.Err;
    EXPECT_EQ(check.Err, "") << folder;
    EXPECT_EQ(check.Out, "valid\n") << folder;
  }
  // The check does see a fault: a value the grammar does not allow.
  std::string text = Read_Whole_File(temp.File("out.ged"));
  text.insert(text.find("\n", text.find(" FAM\n")) + 1, "1 DIV Y\n");
  std::ofstream(temp.File("bad.ged"), std::ios::binary) << text;
  ProgramRun check = Run_Program({perl, "-MGedcom", "-e", validate, temp.File("bad.ged")});
  EXPECT_EQ(check.Status, 1);
  EXPECT_NE(check.Err.find("DIV Can't contain a value (Y)"), std::string::npos) << check.Err;
}

// Each picture linked from its record in gramps' export, its file found at
// the absolute path gramps keeps, in its form, titled with its record and
// name; no other record has one.
void Expect_Pictures_Found(const std::string& back,
                           const std::map<std::string, std::string>& pictures,
                           const std::string& folder) {
  std::error_code error;
  size_t linked = 0;
  for (size_t at = back.find("\n0 @"); at != std::string::npos; at = back.find("\n0 @", at + 1)) {
    std::string head = back.substr(at + 1, back.find('\n', at + 1) - at - 1);
    bool person = head.size() > 5 && head.compare(head.size() - 5, 5, " INDI") == 0;
    bool family = head.size() > 4 && head.compare(head.size() - 4, 4, " FAM") == 0;
    if (!person && !family) continue;
    // gramps names records [I0012]; Wirlo's own name is @I12@.
    std::string id = head.substr(2, head.find('@', 3) - 2);
    const std::string number = std::to_string(std::stoi(id.substr(2)));
    std::string wirlo_id = "@" + id.substr(1, 1) + number + "@";
    std::string record = Record_Of(back, head);
    std::string link = Line_Value(record, "1 OBJE ");
    auto picture = pictures.find(wirlo_id);
    if (picture == pictures.end()) {
      EXPECT_EQ(link, "") << head;
      continue;
    }
    ASSERT_NE(link, "") << head << " has no picture";
    std::string media = Record_Of(back, "0 " + link + " OBJE");
    std::string file = Line_Value(media, "1 FILE ");
    EXPECT_TRUE(std::filesystem::path(file).is_absolute()) << head << ": " << file;
    EXPECT_TRUE(std::filesystem::equivalent(file, folder + picture->second, error))
        << head << ": " << file;
    std::string form = picture->second.substr(picture->second.size() - 3);
    EXPECT_EQ(Line_Value(media, "2 FORM "), form) << head;
    const std::string title = Line_Value(media, "2 TITL ");
    EXPECT_EQ(title.rfind((person ? "RIN " : "MRIN ") + number + " ", 0), 0u)
        << head << ": " << title;
    ++linked;
  }
  EXPECT_EQ(linked, pictures.size());
  EXPECT_NE(back.find("\n2 TITL RIN 12 Heinrich Henry M\u00FCller\n"), std::string::npos);
}

TEST(GedcomSampleTest, GrampsReadsWhatWirloShows) {
  std::string gramps = Find_Program("gramps");
  if (gramps.empty()) GTEST_SKIP() << "gramps is not installed";
  ScopedTempDir temp;
  PafWriter sample = Sample_With_Date_Cases();
  ASSERT_TRUE(sample.Write_To_Directory(temp.File("db")));
  // The sample's pictures beside the PAF files; the GEDCOM file in a folder
  // of its own, so its FILE values are paths from there (../db/RIN12.GIF).
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(WIRLO_SAMPLE_DB_DIR, error)) {
    std::string name = entry.path().filename().string();
    if (name.find(".GIF") != std::string::npos || name.find(".BMP") != std::string::npos)
      std::filesystem::copy_file(entry.path(), temp.File("db/") + name);
  }
  std::map<std::string, std::string> pictures = Pictures_In(temp.File("db"), 66, 26);
  ASSERT_EQ(pictures.size(), 9u) << "the sample's pictures in " << WIRLO_SAMPLE_DB_DIR;
  std::filesystem::create_directories(temp.File("out"));
  ProgramRun convert =
      Run_Program({WIRLO_GEDCOM_PROGRAM, temp.File("db"), "-o", temp.File("out/sample.ged")});
  ASSERT_EQ(convert.Status, 0) << convert.Err;

  // gramps resolves a relative picture path against the folder it is
  // started in, then keeps it relative to its media folder (the home, one
  // folder deeper here, so ../db leads nowhere from there): the file is
  // imported from inside its own folder and from another one, and every
  // picture is found in both.
  std::string home = temp.File("gramps/home");
  std::filesystem::create_directories(home + "/elsewhere");
  std::string back;
  std::map<std::string, std::vector<std::vector<std::string>>> csv;
  for (std::string from : {temp.File("out"), home + "/elsewhere"}) {
    SCOPED_TRACE("imported from " + from);
    const std::string tree = std::to_string(back.size());
    ProgramRun import = Run_Program(
        {gramps, "-y", "-C", "wirlo" + tree, "-i", temp.File("out/sample.ged"), "-e",
         temp.File("sample" + tree + ".csv"), "-e", temp.File("back" + tree + ".ged")},
        from,
        {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data", "XDG_CONFIG_HOME=" + home + "/config",
         "XDG_CACHE_HOME=" + home + "/cache", "LC_ALL=C.UTF-8", "LANG=C.UTF-8"});
    ASSERT_EQ(import.Status, 0) << import.Out << import.Err;
    EXPECT_NE((import.Out + import.Err).find("GEDCOM import report: No errors detected"),
              std::string::npos)
        << import.Out;
    csv = Read_Csv_Sections(Read_Whole_File(temp.File("sample" + tree + ".csv")));
    back = Read_Whole_File(temp.File("back" + tree + ".ged"));
    ASSERT_FALSE(csv["Person"].empty()) << import.Out << import.Err;
    Expect_Pictures_Found(back, pictures, temp.File("db/"));
  }

  std::map<std::string, std::string> place_titles;
  for (const auto& row : csv["Place"]) place_titles[row[0]] = row.size() > 1 ? row[1] : "";
  std::map<std::string, std::vector<std::string>> people;
  for (const auto& row : csv["Person"]) people[row[0]] = row;
  std::map<std::string, std::vector<std::string>> marriages;
  for (const auto& row : csv["Marriage"]) marriages[row[0]] = row;
  std::map<std::string, std::vector<std::string>> children;
  for (const auto& row : csv["Family"]) children[row[0]].push_back(row[1]);
  std::map<std::string, std::string> notes = Note_Records(back);

  // Wirlo's own view of the same database.
  TestDatabase s;
  s.Open(sample);
  PafDatabase& db = s.db;
  auto place_of = [&](const std::string& id) {
    return id.empty() ? std::string() : place_titles[id];
  };
  auto known = [](const std::string& cp437) {
    return cp437 == Not_Known_Text ? std::string() : Cp437_To_Utf8(cp437);
  };
  size_t live_people = 0;
  std::map<uint16_t, std::vector<std::string>> wirlo_children;
  for (uint16_t r = 1; r <= db.RIN_Count; ++r) {
    IndividualRecord record;
    ASSERT_TRUE(Read_Individual(db, r, record).Ok());
    std::string id = Gramps_Id('I', r);
    if (record.Is_Deleted()) {
      EXPECT_EQ(people.count(id), 0u) << "deleted RIN " << r;
      continue;
    }
    ++live_people;
    if (record.Parent_MRIN != 0) wirlo_children[record.Parent_MRIN].push_back(id);
    ASSERT_EQ(people.count(id), 1u) << "RIN " << r;
    const std::vector<std::string>& p = people[id];
    // Person,Surname,Given,Call,Suffix,Prefix,Title,Gender,Birth date,Birth place,
    // Birth source,Baptism date,Baptism place,Baptism source,Death date,Death place
    ASSERT_GE(p.size(), 16u);
    ASSERT_TRUE(Resolve_RIN_Name(db, r).Ok());
    const RinView& v = db.Rin;
    std::string name = p[2];
    if (!p[1].empty()) name += (name.empty() ? "" : " ") + p[1];
    if (!p[4].empty()) name += (p[1].empty() ? " " : ", ") + p[4];
    EXPECT_EQ(name, Cp437_To_Utf8(v.Full_Name)) << "RIN " << r;
    EXPECT_EQ(p[7], v.Sex_Text == "Male"     ? "male"
                    : v.Sex_Text == "Female" ? "female"
                                             : "unknown")
        << "RIN " << r;
    EXPECT_EQ(p[8], Csv_Date(record.Birth_Date)) << "RIN " << r << " born " << v.Birth_Date;
    EXPECT_EQ(place_of(p[9]), known(v.Birth_Place)) << "RIN " << r;
    EXPECT_EQ(p[14], Csv_Date(record.Death_Date)) << "RIN " << r << " died " << v.Death_Date;
    EXPECT_EQ(place_of(p[15]), known(v.Death_Place)) << "RIN " << r;

    // The note pad as Wirlo prints it, against the note gramps writes back.
    s.host.Clear();
    ASSERT_TRUE(Print_Note_Pad(db, r).Ok());
    std::vector<std::string> pad;
    for (const std::string& line : s.host.lines) {
      std::string text = Cp437_To_Utf8(line);
      text.erase(text.find_last_not_of(' ') + 1);
      pad.push_back(text);
    }
    while (!pad.empty() && pad.back().empty()) pad.pop_back();
    std::string person = Record_Of(back, "0 @I" + id.substr(2, 4) + "@ INDI");
    size_t note = person.find("\n1 NOTE @");
    if (record.Note_Pointer == 0) {
      EXPECT_EQ(note, std::string::npos) << "RIN " << r;
      continue;
    }
    ASSERT_NE(note, std::string::npos) << "RIN " << r;
    std::string xref = person.substr(note + 8, person.find('\n', note + 8) - note - 8);
    std::string joined;
    for (size_t i = 0; i < pad.size(); ++i) joined += (i ? "\n" : "") + pad[i];
    EXPECT_EQ(notes[xref], joined) << "RIN " << r;
  }
  EXPECT_EQ(people.size(), live_people);
  EXPECT_EQ(live_people, 65u);

  size_t live_families = 0;
  std::set<std::string> divorced;
  for (uint16_t m = 1; m <= db.MRIN_Count; ++m) {
    MarriageRecord record;
    ASSERT_TRUE(Read_Marriage(db, m, record).Ok());
    std::string id = Gramps_Id('F', m);
    if (record.Is_Deleted()) {
      EXPECT_EQ(marriages.count(id), 0u) << "deleted MRIN " << m;
      continue;
    }
    ++live_families;
    if (record.Is_Divorced()) divorced.insert(id);
    ASSERT_EQ(marriages.count(id), 1u) << "MRIN " << m;
    // Marriage,Husband,Wife,Date,Place
    const std::vector<std::string>& f = marriages[id];
    ASSERT_GE(f.size(), 5u);
    ASSERT_TRUE(Resolve_MRIN_Name(db, m).Ok());
    const MrinView& v = db.Mrin;
    EXPECT_EQ(f[1], v.Husband_RIN ? Gramps_Id('I', v.Husband_RIN) : "") << "MRIN " << m;
    EXPECT_EQ(f[2], v.Wife_RIN ? Gramps_Id('I', v.Wife_RIN) : "") << "MRIN " << m;
    EXPECT_EQ(f[3], Csv_Date(record.Date)) << "MRIN " << m << " " << v.Marriage_Date;
    EXPECT_EQ(place_of(f[4]), known(v.Marriage_Place)) << "MRIN " << m;
    EXPECT_EQ(children[id], wirlo_children[m]) << "MRIN " << m;
  }
  EXPECT_EQ(marriages.size(), live_families);
  EXPECT_EQ(live_families, 25u);

  std::set<std::string> gramps_divorced;
  for (const auto& entry : marriages) {
    std::string family = Record_Of(back, "0 @F" + entry.first.substr(2, 4) + "@ FAM");
    if (family.find("\n1 DIV") != std::string::npos) gramps_divorced.insert(entry.first);
  }
  EXPECT_EQ(gramps_divorced, divorced);
  EXPECT_EQ(divorced, (std::set<std::string>{"[F0008]", "[F0019]", "[F0026]"}));
}

}  // namespace
}  // namespace wirlo

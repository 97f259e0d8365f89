// Writes the seed corpus of every fuzz target into the directory named by
// the first argument (fuzz/corpus): slices of the sample family and small
// damaged databases, in each target's input format (see the targets).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "paf/writer/paf_writer.h"
#include "sample/sample_family.h"

namespace wirlo {
namespace {

namespace fs = std::filesystem;

// The header and the first records of a file, so that seeds stay small.
std::string Head(const std::string& file, uint32_t records, uint32_t size) {
  return file.substr(0, (records + 1) * size);
}

// A database of the damage old floppies show: loops and dangling links,
// deleted and cut records, tokens that fill their field or hold high bytes.
PafWriter Damaged_Database() {
  PafWriter w;
  PafWriter::Person a;
  a.Given = {"Anna", "Maria"};
  a.Surname = Cp437_From_Utf8("Weiß");
  a.Sex = 'F';
  a.Birth = Date_Of(1850, 3, 12, Qualifier_About);
  a.Birth_Place = {"Woodland Cemetery", "", "Ohio"};
  a.Parent_MRIN = 1;
  a.Note = "Came over in 1872.\n\nWorked at the ARMY depot.";
  w.Individual(a);
  PafWriter::Person b;
  b.Given = {"Karl"};
  b.Surname = "Brandt";
  b.Death = Date_Of(1901, 13, 0, Qualifier_After, 1);
  b.Parent_MRIN = 40;  // an MRIN past the file
  w.Individual(b);
  PafWriter::Person deleted;
  deleted.Sex = 'D';
  deleted.Parent_MRIN = 1;
  w.Individual(deleted);
  PafWriter::Person child;
  child.Given = {"Otto"};
  child.Surname = "Brandt";
  child.Parent_MRIN = 2;
  // A note chain that loops: 1 -> 2 -> 1.
  uint16_t first = w.Next_Note_Block();
  w.Note_Block(std::string("Loop one") + '\0' + '\0', static_cast<uint16_t>(first + 1));
  w.Note_Block(std::string("loop two") + '\0', first);
  child.Note_Pointer = first;
  w.Individual(child);
  PafWriter::Person dangling;
  dangling.Given = {std::string("\x01\x07\x08\x1B[2J\x7F\xFF", 9)};
  dangling.Note_Pointer = 999;  // a block past the file
  dangling.Parent_MRIN = 2;
  w.Individual(dangling);
  uint16_t self = w.Next_Note_Block();
  w.Note_Block(std::string("self") + '\0', self);
  PafWriter::Person selfish;
  selfish.Note_Pointer = self;
  selfish.Sex = 'X';
  w.Individual(selfish);

  PafWriter::Couple m1;
  m1.Husband = 2;
  m1.Wife = 1;
  m1.Date = Date_Of(1875, 6, 1);
  m1.Place = {"Kent"};
  w.Marriage(m1);
  PafWriter::Couple m2;
  m2.Husband = 2;
  m2.Wife = 700;  // a RIN past the file
  m2.Status = 'Y';
  w.Marriage(m2);
  PafWriter::Couple m3;
  m3.Status = 'D';
  w.Marriage(m3);
  w.Raw_Name(std::string(17, 'x'));
  w.Raw_Name(std::string("\x80\x81\xE1\xFE", 4));
  return w;
}

bool Write(const fs::path& dir, const std::string& name, const std::string& bytes) {
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

struct Database {
  std::string name;
  std::string indiv, marr, names, notes;
};

}  // namespace
}  // namespace wirlo

int main(int argc, char** argv) {
  using namespace wirlo;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_corpus DIRECTORY\n");
    return 2;
  }
  fs::path root(argv[1]);
  PafWriter sample = Build_Sample_Family();
  PafWriter damaged = Damaged_Database();

  std::vector<Database> databases;
  databases.push_back({"sample_head", Head(sample.Indiv_Dat, 16, 92), Head(sample.Marr_Dat, 8, 28),
                       sample.Name_Dat.substr(0, 2048), Head(sample.Notes_Dat, 12, 256)});
  databases.push_back({"sample_tail",
                       sample.Indiv_Dat.substr(0, 92) + sample.Indiv_Dat.substr(92 * 40, 92 * 16),
                       sample.Marr_Dat.substr(0, 28) + sample.Marr_Dat.substr(28 * 16),
                       sample.Name_Dat.substr(0, 3000), Head(sample.Notes_Dat, 8, 256)});
  databases.push_back(
      {"damaged", damaged.Indiv_Dat, damaged.Marr_Dat, damaged.Name_Dat, damaged.Notes_Dat});
  // The same, every file cut in the middle of a record.
  databases.push_back({"damaged_cut", damaged.Indiv_Dat.substr(0, damaged.Indiv_Dat.size() - 40),
                       damaged.Marr_Dat.substr(0, damaged.Marr_Dat.size() - 11),
                       damaged.Name_Dat.substr(0, damaged.Name_Dat.size() - 9),
                       damaged.Notes_Dat.substr(0, damaged.Notes_Dat.size() - 200)});
  databases.push_back({"empty", "", "", "", ""});

  bool ok = true;
  for (const Database& d : databases) {
    for (uint8_t flags : {0x00, 0x01}) {
      std::string suffix = d.name + (flags ? "_no_memory" : "");
      ok &= Write(root / "name_table", suffix, std::string(1, static_cast<char>(flags)) + d.names);
      std::string ind[] = {d.indiv, d.names};
      ok &= Write(root / "individual", suffix, Join_Files(flags, ind, 2));
      std::string mar[] = {d.marr, d.indiv, d.names};
      ok &= Write(root / "marriage", suffix, Join_Files(flags, mar, 3));
      std::string chi[] = {d.indiv, d.marr, d.names};
      ok &= Write(root / "children", suffix, Join_Files(flags, chi, 3));
      std::string not_[] = {"army", d.indiv, d.notes};
      ok &= Write(root / "notes", suffix, Join_Files(flags, not_, 3));
      // The console seeds page and log as well (flags bits 1 and 2).
      std::string all[] = {d.indiv, d.marr, d.names, d.notes};
      ok &= Write(root / "console", suffix, Join_Files(static_cast<uint8_t>(flags | 0x06), all, 4));
    }
  }
  // One seed with NOTES2.DAT missing, one with every name file missing.
  std::string not_[] = {"o", damaged.Indiv_Dat, damaged.Notes_Dat};
  ok &= Write(root / "notes", "notes_missing", Join_Files(0x10, not_, 3));
  std::string chi[] = {damaged.Indiv_Dat, damaged.Marr_Dat, damaged.Name_Dat};
  ok &= Write(root / "children", "names_missing", Join_Files(0x40, chi, 3));

  // Dates: decoded texts and the packed bytes of the sample's dates.
  std::string packed;
  for (size_t r = 1; r * 92 + 92 <= sample.Indiv_Dat.size() && r <= 40; ++r) {
    packed += sample.Indiv_Dat.substr(r * 92 + 11, 4);
    packed += sample.Indiv_Dat.substr(r * 92 + 35, 4);
  }
  ok &= Write(root / "date", "sample_packed", packed);
  ok &= Write(root / "date", "about", "ABT Nov 15, 1993");
  ok &= Write(root / "date", "no_day", "BEF Mar ??, 1850{dd}");
  ok &= Write(root / "date", "no_year", "Jan  1, ????");
  ok &= Write(root / "date", "commas", ",,, 12, 1900,");

  std::string contains[][2] = {{"army", "Served in the ARMY, 1918."},
                               {"\x81ller", "M\x81LLER M\x9Aller"},
                               {"", "x"},
                               {"abc", "ab"}};
  int n = 0;
  for (const auto& c : contains) {
    std::string pair[] = {c[0], c[1]};
    std::string joined = Join_Files(0, pair, 2).substr(1);
    ok &= Write(root / "contains_text", "case" + std::to_string(++n), joined);
  }

  std::string settings[][2] = {{"WIRLO.EXE", "YNYNNYNY,"},
                               {"/opt/w/wirlo", "y\r\nn\r\x1Ayyy"},
                               {"C:\\PAF\\W.EX", "\x1A"},
                               {"", "ABCDEFGHIJKLMN"}};
  n = 0;
  for (const auto& s : settings) {
    std::string pair[] = {s[0], s[1]};
    ok &= Write(root / "settings", "case" + std::to_string(++n), Join_Files(0, pair, 2).substr(1));
  }
  if (!ok) {
    std::fprintf(stderr, "make_fuzz_corpus: cannot write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}

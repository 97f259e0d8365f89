// List_Children over INDIV2.DAT, MARR2.DAT and NAME2.DAT of any bytes: the
// scan ends, prints exactly the children a plain reading of the records
// finds, and returns the number of lines it printed.
//
// Input: flags, INDIV2.DAT and MARR2.DAT (length-led), NAME2.DAT (the rest).
#include <vector>

#include "fuzz/fuzz_support.h"
#include "paf/family_scan.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"

namespace wirlo {
namespace {

const char* const File_Names[] = {Indiv_File, Marr_File, Name_File};

// The couple from the record itself, not through Load_Couple.
Couple Couple_Of(PafDatabase& db, uint16_t mrin) {
  MarriageRecord record;
  Couple c;
  if (Read_Marriage(db, mrin, record).Ok()) {
    c.Husband_RIN = record.Husband_RIN;
    c.Wife_RIN = record.Wife_RIN;
  }
  return c;
}

// The children's count and last line, from the records one by one.
void Expected_Children(PafDatabase& db, uint16_t mrin, long& count, std::string& last_line) {
  count = 0;
  last_line.clear();
  Couple parents = Couple_Of(db, mrin);
  for (uint32_t r = 1; r <= db.RIN_Count; ++r) {
    IndividualRecord record;
    if (!Read_Individual(db, static_cast<uint16_t>(r), record).Ok() || record.Parent_MRIN == 0)
      continue;
    Couple c = Couple_Of(db, record.Parent_MRIN);
    bool husband = c.Husband_RIN == parents.Husband_RIN && c.Husband_RIN != 0;
    bool wife = c.Wife_RIN == parents.Wife_RIN && c.Wife_RIN != 0;
    if (!husband && !wife) continue;
    Resolve_RIN_Name(db, static_cast<uint16_t>(r));
    last_line = std::string(husband && wife ? "     " : " {\xAB} ") + db.Rin.Full_Name + " {" +
                std::to_string(r) + "}";
    ++count;
  }
}

void Check_Children(FuzzDatabase& t, uint16_t mrin, bool compare) {
  long before = t.host.lines;
  int printed = List_Children(t.db, mrin);
  Fuzz_Check(printed == t.host.lines - before, "List_Children's count differs from its lines");
  Fuzz_Check(printed >= 0 && printed <= t.db.RIN_Count, "more children than individuals");
  if (!compare) return;
  std::string line = printed > 0 ? t.host.last_line : "";
  long count;
  std::string expected_line;
  Expected_Children(t.db, mrin, count, expected_line);
  Fuzz_Check(printed == count, "List_Children found other children than the records hold");
  Fuzz_Check(line == expected_line, "List_Children's last line is not the last child's");
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  FuzzInput input(data, size);
  FuzzFiles split = Split_Files(input, 3);
  FuzzDatabase t;
  t.Open(split, File_Names, 3);
  // The reference reads the records with the same readers, so it is only
  // asked when both files are there to be read.
  bool compare = split.Present[0] && split.Present[1];

  std::vector<uint16_t> mrins;
  for (uint32_t m = 0; m < Capped(t.db.MRIN_Count + 2u, 5); ++m)
    mrins.push_back(static_cast<uint16_t>(m));
  // The parents of the first individuals, whatever MRINs they name.
  for (uint32_t r = 1; r <= Capped(t.db.RIN_Count, 4); ++r) {
    IndividualRecord record;
    if (Read_Individual(t.db, static_cast<uint16_t>(r), record).Ok())
      mrins.push_back(record.Parent_MRIN);
  }
  mrins.push_back(0xFFFF);
  for (uint16_t m : mrins) Check_Children(t, m, compare);

  if (t.All_Present) Fuzz_Check(t.host.errors == 0, "an error with every file present");
  Fuzz_Check(t.files.Open_Handles() == 0, "a handle left open");
  Release_Couple_Table(t.db);
  Release_Name_Table(t.db);
  return 0;
}

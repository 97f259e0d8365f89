// MARR2.DAT, INDIV2.DAT and NAME2.DAT of any bytes: every MRIN resolves or
// fails cleanly, and the couple table answers what the records hold, whether
// it was copied into memory or each couple is read from the file.
//
// Input: flags, MARR2.DAT and INDIV2.DAT (length-led), NAME2.DAT (the rest).
#include <cstring>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"

namespace wirlo {
namespace {

// The order is that of the input's pieces, and the cut-record loop at the end counts on piece 0
// being the marriages.
const char* const File_Names[] = {Marr_File, Indiv_File, Name_File};

// Puts one MRIN through Read_Marriage, Resolve_MRIN_Name and Load_Couple and compares their
// answers; slow is asked for the couple alone.
void Check_Mrin(FuzzDatabase& t, FuzzDatabase& slow, uint16_t mrin) {
  MarriageRecord record;
  bool read = Read_Marriage(t.db, mrin, record).Ok();
  bool resolved = Resolve_MRIN_Name(t.db, mrin).Ok();
  const MrinView& v = t.db.Mrin;
  // Tested ahead of the read result, because MRIN 0 must resolve to its text whether or not a
  // record could be read for it.
  if (mrin == 0) {
    Fuzz_Check(resolved && v.Couple_Text == No_Parents_Text, "MRIN 0 is not the no-parents text");
  } else if (!read) {
    Fuzz_Check(!resolved, "an MRIN not read was resolved");
    // With a count of 5, MRIN 6 may fail to read but MRIN 5 may not.
    Fuzz_Check(mrin > t.db.MRIN_Count, "a counted MRIN was not read");
  } else {
    Fuzz_Check(resolved, "an MRIN read was not resolved");
    if (record.Is_Deleted()) {
      Fuzz_Check(v.Couple_Text == Deleted_MRIN_Text, "a deleted marriage shown as live");
    } else {
      Fuzz_Check(v.Husband_RIN == record.Husband_RIN && v.Wife_RIN == record.Wife_RIN,
                 "the view's couple differs from the record's");
      Fuzz_Check(v.Couple_Text.find(" & ") != std::string::npos, "a couple text without its '&'");
      Fuzz_Check(!v.Marriage_Date.empty() && !v.Marriage_Place.empty(),
                 "a marriage without date or place text");
    }
  }

  // Load_Couple answers the record's RINs, deleted records included.
  Couple loaded, loaded_slow;
  Fault failed = Load_Couple(t.db, mrin, loaded).Kind;
  Fault failed_slow = Load_Couple(slow.db, mrin, loaded_slow).Kind;
  Fuzz_Check(failed == failed_slow, "the two couple lookups disagree on failure");
  // Compared after a failure too, so both ways must leave the same RINs behind when they fail.
  Fuzz_Check(
      loaded.Husband_RIN == loaded_slow.Husband_RIN && loaded.Wife_RIN == loaded_slow.Wife_RIN,
      "the couple table and the file disagree");
  if (failed == Fault::None)
    Fuzz_Check(loaded.Husband_RIN == record.Husband_RIN && loaded.Wife_RIN == record.Wife_RIN,
               "Load_Couple differs from the record");
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  FuzzInput input(data, size);
  FuzzFiles split = Split_Files(input, 3);
  FuzzDatabase t, slow;
  t.Open(split, File_Names, 3);
  slow.Open(split, File_Names, 3);
  // Set before the first Load_Couple, so that slow cannot copy the table and has to read each
  // couple from the file.
  slow.memory.refuse_from = 0;

  // A count of 3 walks MRINs 0 to 4: zero, the three counted ones and the first past them.
  uint32_t walked = Capped(t.db.MRIN_Count + 2u, 1024);
  for (uint32_t m = 0; m < walked; ++m) Check_Mrin(t, slow, static_cast<uint16_t>(m));
  Check_Mrin(t, slow, 0xFFFF);
  if (t.All_Present) Fuzz_Check(t.host.errors == 0, "an error with every file present");
  Fuzz_Check(t.files.Open_Handles() == 0 && slow.files.Open_Handles() == 0, "a handle left open");

  const std::string& marr = split.Bytes[0];
  size_t take = marr.size() < Marriage_Record_Size ? marr.size() : Marriage_Record_Size;
  for (size_t n = 0; n <= take; ++n) {
    std::unique_ptr<uint8_t[]> cut(new uint8_t[n == 0 ? 1 : n]);
    std::memcpy(cut.get(), marr.data(), n);
    MarriageRecord r = Decode_Marriage(cut.get(), n);
    // Only a whole record of 28 bytes may carry a status; every shorter cut must give 0.
    if (n < 28) Fuzz_Check(r.Status == 0, "a status from missing bytes");
  }
  Release_Couple_Table(t.db);
  Release_Name_Table(t.db);
  return 0;
}

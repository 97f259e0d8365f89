// INDIV2.DAT and NAME2.DAT of any bytes: every RIN the count allows, and the
// ones just outside it, resolves or fails cleanly, and the view agrees with
// the raw record.
//
// Input: flags, INDIV2.DAT (length-led), NAME2.DAT (the rest).
#include <cstring>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "paf/individual.h"
#include "paf/name_table.h"

namespace wirlo {
namespace {

const char* const File_Names[] = {Indiv_File, Name_File};

void Check_Rin(FuzzDatabase& t, uint16_t rin) {
  IndividualRecord record;
  Fault read = Read_Individual(t.db, rin, record).Kind;
  Fault resolved = Resolve_RIN_Name(t.db, rin).Kind;
  Fuzz_Check(read == resolved, "Resolve_RIN_Name and Read_Individual disagree");
  const RinView& v = t.db.Rin;
  if (resolved != Fault::None) {
    Fuzz_Check(
        v.Full_Name.empty() && v.Birth_Date.empty() && v.Parent_MRIN == 0 && v.Note_Pointer == 0,
        "a failed lookup left texts or pointers");
    Fuzz_Check(rin == 0 || rin > t.db.RIN_Count, "a counted RIN was not read");
    return;
  }
  Fuzz_Check(rin != 0 && rin <= t.db.RIN_Count, "a RIN outside the count was read");
  Fuzz_Check(v.Parent_MRIN == record.Parent_MRIN && v.Note_Pointer == record.Note_Pointer,
             "the view's pointers differ from the record's");
  Fuzz_Check(!v.Full_Name.empty(), "a resolved record without a name text");
  if (record.Is_Deleted()) {
    Fuzz_Check(v.Full_Name == Deleted_RIN_Text, "a deleted record shown as live");
  } else {
    Fuzz_Check(!v.Birth_Place.empty() && !v.Death_Place.empty() && !v.Sex_Text.empty(),
               "a live record without its place or sex texts");
    // Five tokens of at most 17 bytes and four separators of at most 2.
    Fuzz_Check(v.Full_Name.size() <= 5 * 17 + 4 * 2, "a name longer than its five tokens");
  }
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  FuzzInput input(data, size);
  FuzzFiles split = Split_Files(input, 2);
  FuzzDatabase t;
  t.Open(split, File_Names, 2);

  uint32_t walked = Capped(t.db.RIN_Count + 2u, 1024);
  for (uint32_t r = 0; r < walked; ++r) Check_Rin(t, static_cast<uint16_t>(r));
  Check_Rin(t, 0xFFFF);
  if (t.All_Present) Fuzz_Check(t.host.errors == 0, "an error with every file present");
  Fuzz_Check(t.files.Open_Handles() == 0, "a handle left open");

  // The decoder over a record cut to every length, in a buffer of exactly
  // that length, so a read past it is caught.
  const std::string& indiv = split.Bytes[0];
  size_t take = indiv.size() < Individual_Record_Size ? indiv.size() : Individual_Record_Size;
  for (size_t n = 0; n <= take; ++n) {
    std::unique_ptr<uint8_t[]> cut(new uint8_t[n == 0 ? 1 : n]);
    std::memcpy(cut.get(), indiv.data(), n);
    IndividualRecord r = Decode_Individual(cut.get(), n);
    if (n <= 90) Fuzz_Check(r.Note_Pointer == 0, "a note pointer from missing bytes");
  }
  Release_Name_Table(t.db);
  return 0;
}

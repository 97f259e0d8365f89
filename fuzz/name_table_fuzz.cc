// NAME2.DAT of any bytes: every token lookup answers from the record wholly
// inside the file, the same whether the table was copied into memory or each
// record is read from the file.
//
// Input: a flags byte, then NAME2.DAT. Flags bit 0 refuses the table's buffer.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "paf/name_table.h"
#include "paf/record_file.h"

namespace wirlo {
namespace {

// The token of a pointer as the file's bytes give it; empty when not found.
std::string Expected_Token(const std::string& file, uint16_t pointer) {
  size_t end = static_cast<size_t>(pointer) * Name_Record_Size + Name_Record_Size;
  if (pointer == 0 || end > file.size()) return "";
  std::string token = file.substr(end - Name_Record_Size + Name_Token_Offset, Name_Token_Width);
  size_t nul = token.find('\0');
  return nul == std::string::npos ? token : token.substr(0, nul);
}

void Check_Lookup(FuzzDatabase& fast, FuzzDatabase& slow, const std::string& file,
                  uint16_t pointer) {
  Fault found = Lookup_Name_Token(fast.db, pointer).Kind;
  Fault found_slow = Lookup_Name_Token(slow.db, pointer).Kind;
  std::string expected = Expected_Token(file, pointer);
  Fuzz_Check(fast.db.Name_Token == expected, "token differs from the file's record");
  Fuzz_Check(slow.db.Name_Token == expected, "token read from the file differs from the record");
  Fuzz_Check(found == found_slow, "the two lookups disagree on found");
  size_t end = static_cast<size_t>(pointer) * Name_Record_Size + Name_Record_Size;
  Fuzz_Check((found == Fault::None) == (pointer != 0 && end <= file.size()),
             "found for a record not in the file");
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  FuzzInput input(data, size);
  uint8_t flags = input.Byte();
  std::string file = input.Rest();

  // One database copies the table (unless the flags refuse it), the other
  // always reads record by record.
  FuzzDatabase fast, slow;
  fast.files.Put(Name_File, file);
  slow.files.Put(Name_File, file);
  if (flags & 1) fast.memory.refuse_from = 0;
  slow.memory.refuse_from = 0;
  fast.db.Name_Count = Count_Names(fast.db);
  slow.db.Name_Count = fast.db.Name_Count;
  Fuzz_Check(
      fast.db.Name_Count == Record_Count(static_cast<int64_t>(file.size()), Name_Record_Size),
      "name count is not the records after the header");

  uint32_t walked = Capped(fast.db.Name_Count + 2u, 2048);
  for (uint32_t p = 0; p < walked; ++p) Check_Lookup(fast, slow, file, static_cast<uint16_t>(p));
  // Pointers from anywhere in the 16-bit range, taken from the file's bytes.
  for (size_t i = 0; i + 1 < file.size() && i < 512; i += 2) {
    uint16_t pointer = static_cast<uint16_t>(static_cast<uint8_t>(file[i]) |
                                             (static_cast<uint8_t>(file[i + 1]) << 8));
    Check_Lookup(fast, slow, file, pointer);
  }
  Check_Lookup(fast, slow, file, 0xFFFF);
  Fuzz_Check(fast.host.errors == 0 && slow.host.errors == 0, "an error with the file present");
  Fuzz_Check(fast.files.Open_Handles() == 0 && slow.files.Open_Handles() == 0,
             "a handle left open");

  // Without the file: nothing found, one message per lookup of a pointer.
  FuzzDatabase none;
  Fuzz_Check(!Lookup_Name_Token(none.db, 0).Ok() && none.host.errors == 0,
             "pointer 0 touched the file");
  Fuzz_Check(!Lookup_Name_Token(none.db, 1).Ok() && none.db.Name_Token.empty(),
             "a token without the file");
  Release_Name_Table(fast.db);
  return 0;
}

#include "paf/name_table.h"

#include <cstring>

#include "paf/record_file.h"

namespace wirlo {

namespace {

// A pointer can name no record past this, so a larger file is copied only
// this far: the lookups answer the same.
constexpr uint32_t Addressable_Length = (Max_Record_Count + 1) * Name_Record_Size;

// Where the record of pointer p ends; it must lie wholly in the file.
uint32_t Record_End(uint16_t pointer) { return pointer * Name_Record_Size + Name_Record_Size; }

// The token's length: up to its first NUL, at most 17. Reads the 17 bytes
// and no more, finding the first zero byte eight bytes at a time.
size_t Token_Length(const uint8_t* token) {
  constexpr uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
  for (size_t at = 0; at < 16; at += 8) {
    uint64_t word;
    std::memcpy(&word, token + at, sizeof word);
    // Little-endian, so the first byte is the lowest.
    if constexpr (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__) word = __builtin_bswap64(word);
    // The lowest set bit marks the first zero byte exactly.
    uint64_t zeros = (word - Ones) & ~word & Highs;
    if (zeros != 0) return at + static_cast<size_t>(__builtin_ctzll(zeros)) / 8;
  }
  return token[16] == 0 ? 16 : Name_Token_Width;
}

// The token of a record that lies wholly in the loaded table.
std::string_view Table_Token(const PafDatabase& db, uint16_t pointer) {
  const uint8_t* token = db.Names.Bytes.get() + pointer * Name_Record_Size + Name_Token_Offset;
  return std::string_view(reinterpret_cast<const char*>(token), Token_Length(token));
}

void Show_Open_Error(PafDatabase& db) {
  db.host.Show_Error(std::string("Error opening: ") + Name_File);
}

// Copies the whole file into db.Names with a few large reads. Leaves the
// state at 2 when the file cannot be measured or no buffer of its length is
// available.
Status Load_Table(PafDatabase& db, ReadHandle& file) {
  int64_t length = -1;
  Status measured = file.Length(length);
  if (!measured.Ok()) return measured;
  uint32_t wanted =
      length > Addressable_Length ? Addressable_Length : static_cast<uint32_t>(length);
  std::unique_ptr<uint8_t[]> bytes = db.memory.Obtain_Buffer(wanted);
  if (!bytes) return Failure(Fault::Io, "not enough memory for the name table");
  uint32_t have = 0;
  Status read;
  while (have < wanted) {
    size_t got = 0;
    read = file.Read_At(have, bytes.get() + have, wanted - have, got);
    if (!read.Ok()) break;
    if (got == 0) {
      read = Failure(Fault::Damaged, "the file came up short");
      break;
    }
    have += static_cast<uint32_t>(got);
  }
  // A file that came up short keeps only the bytes really read, so no
  // lookup answers from bytes the file never held.
  db.Names.Bytes = std::move(bytes);
  db.Names.Length = have;
  db.Names.State = 1;
  return read;
}

// Load_Name_Table's copy; opened says whether the file opened at all.
Status Copy_Table(PafDatabase& db, bool& opened) {
  db.Names.State = 2;
  ReadHandle file(db.files, Name_File);
  opened = file.Is_Open();
  if (!opened) {
    Show_Open_Error(db);
    return file.Open_Status();
  }
  return Load_Table(db, file);
}

Status Past_The_End() { return Failure(Fault::Damaged, "token past the end of NAME2.DAT"); }

}  // namespace

std::string Token_Text(const uint8_t* token) {
  return std::string(reinterpret_cast<const char*>(token), Token_Length(token));
}

uint16_t Count_Names(PafDatabase& db) {
  return Count_File_Records(db.files, Name_File, Name_Record_Size);
}

Status Load_Name_Table(PafDatabase& db) {
  if (db.Names.State != 0)
    return db.Names.State == 1 ? Status{} : Failure(Fault::Io, "the name table cannot be loaded");
  bool opened;
  return Copy_Table(db, opened);
}

Status Lookup_Name_Token(PafDatabase& db, uint16_t pointer) {
  db.Name_Token.clear();
  if (pointer == 0) return Failure(Fault::Not_Found, "no token");
  if (db.Names.State == 0) {
    bool opened;
    Status loaded = Copy_Table(db, opened);
    if (!opened) return loaded;
  }
  if (db.Names.State == 1) {
    if (Record_End(pointer) > db.Names.Length) return Past_The_End();
    db.Name_Token.assign(Table_Token(db, pointer));
    return Status{};
  }
  ReadHandle file(db.files, Name_File);
  if (!file.Is_Open()) {
    Show_Open_Error(db);
    return file.Open_Status();
  }
  // A file that cannot be measured or read is one that does not open.
  int64_t length = -1;
  Status measured = file.Length(length);
  if (!measured.Ok()) {
    Show_Open_Error(db);
    return measured;
  }
  if (Record_End(pointer) > length) return Past_The_End();
  uint8_t token[Name_Token_Width] = {};
  size_t got = 0;
  Status read =
      file.Read_At(pointer * Name_Record_Size + Name_Token_Offset, token, sizeof token, got);
  if (!read.Ok()) {
    Show_Open_Error(db);
    return read;
  }
  if (got < sizeof token) return Past_The_End();
  db.Name_Token = Token_Text(token);
  return read;
}

std::string_view Find_Name_Token(PafDatabase& db, uint16_t pointer) {
  // No token, as Lookup_Name_Token gives it, without the failure it
  // reports: most name parts and places are empty.
  if (pointer == 0) {
    db.Name_Token.clear();
    return {};
  }
  // The loaded table answers without a copy: fifteen lookups per individual.
  if (db.Names.State == 1) {
    if (Record_End(pointer) > db.Names.Length) return {};
    return Table_Token(db, pointer);
  }
  Lookup_Name_Token(db, pointer);
  return db.Name_Token;
}

void Release_Name_Table(PafDatabase& db) {
  db.Names.Bytes.reset();
  db.Names.Length = 0;
}

}  // namespace wirlo

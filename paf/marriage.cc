#include "paf/marriage.h"

#include <vector>

#include "paf/byte_order.h"
#include "paf/individual.h"
#include "paf/name_assembly.h"
#include "paf/paf_date.h"
#include "paf/record_file.h"

namespace wirlo {

// Marriage record, words unsigned 16-bit low byte first:
//   offset width content
//    0     2     husband RIN, 0 = none recorded
//    2     2     wife RIN, 0 = none recorded
//    4     2     not read
//    6     4     marriage date, packed
//   10    10     place pointers 1 to 5 into NAME2.DAT
//   20     7     not read
//   27     1     status: 'D' deleted, 'Y' divorced, anything else live

namespace {

constexpr uint32_t Couple_Width = 4;
// Records read per chunk while filling the couple table.
constexpr uint32_t Chunk_Records = 2048;

void Show_Open_Error(PafDatabase& db) {
  db.host.Show_Error(std::string("Error opening: ") + Marr_File);
}

// Fills the table with the husband and wife words of records 1 to
// MRIN_Count, reading the file in large chunks. Records past the end of the
// file stay 0 and 0. Leaves the state at 2 when no buffer is available, and
// when a read fails: that is shown as the file not opening, and returned.
Status Load_Table(PafDatabase& db, ReadHandle& file) {
  uint32_t count = db.MRIN_Count;
  std::unique_ptr<uint8_t[]> entries = db.memory.Obtain_Buffer(count * Couple_Width);
  if (!entries) return Status{};
  std::vector<uint8_t> chunk(Chunk_Records * Marriage_Record_Size);
  for (uint32_t first = 1; first <= count; first += Chunk_Records) {
    uint32_t n = count - first + 1 < Chunk_Records ? count - first + 1 : Chunk_Records;
    size_t length = 0;
    Status read =
        file.Read_At(first * Marriage_Record_Size, chunk.data(), n * Marriage_Record_Size, length);
    if (!read.Ok()) {
      Show_Open_Error(db);
      return read;
    }
    if (length == 0) break;
    for (uint32_t i = 0; i < n && i * Marriage_Record_Size < length; ++i) {
      uint8_t* entry = entries.get() + (first - 1 + i) * Couple_Width;
      size_t at = i * Marriage_Record_Size;
      Put_Word(entry, Word_At(chunk.data(), length, at));
      Put_Word(entry + 2, Word_At(chunk.data(), length, at + 2));
    }
    if (length < n * Marriage_Record_Size) break;
  }
  db.Couples.Entries = std::move(entries);
  db.Couples.Count = count;
  db.Couples.State = 1;
  return Status{};
}

}  // namespace

MarriageRecord Decode_Marriage(const uint8_t* bytes, size_t length) {
  MarriageRecord r{};
  r.Husband_RIN = Word_At(bytes, length, 0);
  r.Wife_RIN = Word_At(bytes, length, 2);
  for (int i = 0; i < 4; ++i) r.Date[i] = Byte_At(bytes, length, 6 + i);
  for (int i = 0; i < 5; ++i) r.Place[i] = Word_At(bytes, length, 10 + 2 * i);
  r.Status = Byte_At(bytes, length, 27);
  return r;
}

uint16_t Count_MRINs(PafDatabase& db) {
  return Count_File_Records(db.files, Marr_File, Marriage_Record_Size);
}

Status Read_Marriage(PafDatabase& db, uint16_t mrin, MarriageRecord& record) {
  record = MarriageRecord{};
  if (mrin == 0 || mrin > db.MRIN_Count) return Failure(Fault::Not_Found, "no such MRIN");
  uint8_t bytes[Marriage_Record_Size];
  Status read = Read_Record(db.files, db.host, Marr_File, mrin, Marriage_Record_Size, bytes);
  if (read.Ok()) record = Decode_Marriage(bytes, sizeof bytes);
  return read;
}

Status Resolve_MRIN_Name(PafDatabase& db, uint16_t mrin) {
  db.Mrin.Clear();
  if (mrin == 0) {
    db.Mrin.Couple_Text = No_Parents_Text;
    return Status{};
  }
  MarriageRecord record;
  Status read = Read_Marriage(db, mrin, record);
  if (!read.Ok()) return read;
  if (record.Is_Deleted()) {
    db.Mrin.Couple_Text = Deleted_MRIN_Text;
    return read;
  }
  db.Mrin.Husband_RIN = record.Husband_RIN;
  db.Mrin.Wife_RIN = record.Wife_RIN;
  // A spouse that is not recorded (RIN 0) or not read adds an empty name.
  // The husband goes into a view of his own, the wife into db.Rin, where
  // the callers find her afterwards.
  std::string& couple = db.Mrin.Couple_Text;
  Resolve_RIN_Into(db, record.Husband_RIN, db.Husband_View);
  couple += db.Husband_View.Full_Name;
  couple += " & ";
  Resolve_RIN_Name(db, record.Wife_RIN);
  couple += db.Rin.Full_Name;
  if (record.Is_Divorced()) couple += Divorced_Text;
  const uint8_t* d = record.Date;
  db.Mrin.Marriage_Date = Decode_Date(db, d[0], d[1], d[2], d[3]);
  Assemble_Place_Into(db, record.Place, db.Mrin.Marriage_Place);
  return read;
}

Status Load_Couple(PafDatabase& db, uint16_t mrin, Couple& couple) {
  couple = Couple{};
  if (mrin == 0 || mrin > db.MRIN_Count) return Failure(Fault::Not_Found, "no such MRIN");
  if (db.Couples.State == 0) {
    db.Couples.State = 2;
    ReadHandle file(db.files, Marr_File);
    if (!file.Is_Open()) {
      Show_Open_Error(db);
      return file.Open_Status();
    }
    Status loaded = Load_Table(db, file);
    if (!loaded.Ok()) return loaded;
  }
  if (db.Couples.State == 1) {
    // MRIN_Count is fixed at start-up, so the table covers every MRIN here;
    // the test guards a count changed since.
    if (mrin > db.Couples.Count) return Failure(Fault::Not_Found, "no such MRIN");
    const uint8_t* entry = db.Couples.Entries.get() + (mrin - 1) * Couple_Width;
    couple.Husband_RIN = Word_At(entry, Couple_Width, 0);
    couple.Wife_RIN = Word_At(entry, Couple_Width, 2);
    return Status{};
  }
  ReadHandle file(db.files, Marr_File);
  if (!file.Is_Open()) {
    Show_Open_Error(db);
    return file.Open_Status();
  }
  uint8_t bytes[Couple_Width] = {};
  size_t got = 0;
  Status read = file.Read_At(mrin * Marriage_Record_Size, bytes, sizeof bytes, got);
  if (!read.Ok()) {
    Show_Open_Error(db);
    return read;
  }
  couple.Husband_RIN = Word_At(bytes, sizeof bytes, 0);
  couple.Wife_RIN = Word_At(bytes, sizeof bytes, 2);
  return read;
}

void Release_Couple_Table(PafDatabase& db) {
  db.Couples.Entries.reset();
  db.Couples.Count = 0;
}

}  // namespace wirlo

#include "paf/individual.h"

#include <cstring>

#include "paf/byte_order.h"
#include "paf/name_table.h"
#include "paf/paf_date.h"
#include "paf/record_file.h"

namespace wirlo {

// Individual record, words unsigned 16-bit low byte first, pointers into
// NAME2.DAT (0 = no piece):
//   offset width content
//    0     2     surname: placed fourth, before the comma
//    2     2     given name, placed first
//    4     2     given name, placed second
//    6     2     given name, placed third
//    8     2     suffix or title, placed fifth, after the comma
//   10     1     sex byte: 'M', 'F', 'D' deleted record, other unknown
//   11     4     birth date, packed
//   15    10     birth place pointers 1 to 5
//   25    10     not read
//   35     4     death date, packed
//   39    10     death place pointers 1 to 5
//   49    29     not read
//   78     2     parent MRIN, 0 = none
//   80    10     not read
//   90     2     note pointer into NOTES2.DAT, 0 = no notes

IndividualRecord Decode_Individual(const uint8_t* bytes, size_t length) {
  IndividualRecord r{};
  r.Name.Surname = Word_At(bytes, length, 0);
  for (int i = 0; i < 3; ++i) r.Name.Given[i] = Word_At(bytes, length, 2 + 2 * i);
  r.Name.Suffix = Word_At(bytes, length, 8);
  r.Sex_Byte = Byte_At(bytes, length, 10);
  for (int i = 0; i < 4; ++i) {
    r.Birth_Date[i] = Byte_At(bytes, length, 11 + i);
    r.Death_Date[i] = Byte_At(bytes, length, 35 + i);
  }
  for (int i = 0; i < 5; ++i) {
    r.Birth_Place[i] = Word_At(bytes, length, 15 + 2 * i);
    r.Death_Place[i] = Word_At(bytes, length, 39 + 2 * i);
  }
  r.Parent_MRIN = Word_At(bytes, length, 78);
  r.Note_Pointer = Word_At(bytes, length, 90);
  return r;
}

uint16_t Count_RINs(PafDatabase& db) {
  return Count_File_Records(db.files, Indiv_File, Individual_Record_Size);
}

Status Read_Individual(PafDatabase& db, uint16_t rin, IndividualRecord& record) {
  record = IndividualRecord{};
  // RIN 0 addresses the header, which holds no individual.
  if (rin == 0 || rin > db.RIN_Count) return Failure(Fault::Not_Found, "no such RIN");
  uint8_t bytes[Individual_Record_Size];
  Status read = Read_Record(db.files, db.host, Indiv_File, rin, Individual_Record_Size, bytes);
  if (read.Ok()) record = Decode_Individual(bytes, sizeof bytes);
  return read;
}

void Fill_Rin_View(PafDatabase& db, const IndividualRecord& record, RinView& view) {
  view.Clear();
  view.Parent_MRIN = record.Parent_MRIN;
  view.Note_Pointer = record.Note_Pointer;
  if (record.Is_Deleted()) {
    view.Full_Name = Deleted_RIN_Text;
    return;
  }
  // The fifteen table records are asked for at once, so their cache misses
  // overlap instead of coming one after the other.
  for (uint16_t p : record.Name.Given) Prefetch_Name_Token(db, p);
  Prefetch_Name_Token(db, record.Name.Surname);
  Prefetch_Name_Token(db, record.Name.Suffix);
  for (int i = 0; i < 5; ++i) {
    Prefetch_Name_Token(db, record.Birth_Place[i]);
    Prefetch_Name_Token(db, record.Death_Place[i]);
  }
  view.Sex_Text = record.Sex_Byte == 'M' ? "Male" : record.Sex_Byte == 'F' ? "Female" : "Unknown";
  // Written into the view's own buffers, which outlive the lookup.
  Assemble_Full_Name_Into(db, record.Name, view.Full_Name);
  const uint8_t* b = record.Birth_Date;
  view.Birth_Date = Decode_Date(db, b[0], b[1], b[2], b[3]);
  Assemble_Place_Into(db, record.Birth_Place, view.Birth_Place);
  const uint8_t* d = record.Death_Date;
  view.Death_Date = Decode_Date(db, d[0], d[1], d[2], d[3]);
  Assemble_Place_Into(db, record.Death_Place, view.Death_Place);
}

Status Resolve_RIN_Into(PafDatabase& db, uint16_t rin, RinView& view) {
  view.Clear();
  IndividualRecord record;
  Status read = Read_Individual(db, rin, record);
  if (read.Ok()) Fill_Rin_View(db, record, view);
  return read;
}

Status Resolve_RIN_Name(PafDatabase& db, uint16_t rin) { return Resolve_RIN_Into(db, rin, db.Rin); }

}  // namespace wirlo

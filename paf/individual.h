// INDIV2.DAT: 92-byte individual records, record n at n * 92, record 0 the
// header. The layout is described in individual.cc. Resolve_RIN_Name turns
// one record into the display texts of db.Rin; Read_Individual gives the
// raw fields to code that needs them (such as an exporter).
#ifndef WIRLO_PAF_INDIVIDUAL_H_
#define WIRLO_PAF_INDIVIDUAL_H_

#include <cstddef>
#include <cstdint>

#include "paf/name_assembly.h"
#include "paf/paf_database.h"

namespace wirlo {

constexpr uint32_t Individual_Record_Size = 92;
constexpr const char* Deleted_RIN_Text = "{This RIN has been deleted from your database}";

// The fields of one individual record as stored: name and place pieces are
// name table pointers, dates the packed bytes in file order.
struct IndividualRecord {
  NamePointers Name;
  uint8_t Sex_Byte;  // 'M', 'F', 'D' deleted; anything else is unknown
  uint8_t Birth_Date[4];
  uint16_t Birth_Place[5];
  uint8_t Death_Date[4];
  uint16_t Death_Place[5];
  uint16_t Parent_MRIN;   // the marriage this individual is a child of, 0 none
  uint16_t Note_Pointer;  // first NOTES2.DAT block, 0 no notes

  bool Is_Deleted() const { return Sex_Byte == 'D'; }
};

// Decodes a record of length bytes (missing bytes read as 0).
IndividualRecord Decode_Individual(const uint8_t* bytes, size_t length);

// The number of records after the header; 0 when the file cannot be opened.
uint16_t Count_RINs(PafDatabase& db);
// Reads record rin with one open, read and close. Not_Found for RIN 0 or
// above RIN_Count; else as Read_Record: why INDIV2.DAT was not opened or
// read ("Error opening: INDIV2.DAT" shown), or Damaged, silently, for a
// record past the end of the file.
Status Read_Individual(PafDatabase& db, uint16_t rin, IndividualRecord& record);
// Fills db.Rin. Ok when the record was read (a deleted one included), else
// as Read_Individual, leaving the texts empty and Parent_MRIN and
// Note_Pointer 0.
Status Resolve_RIN_Name(PafDatabase& db, uint16_t rin);
// The same into a view of the caller's own; db.Rin is left as it is.
Status Resolve_RIN_Into(PafDatabase& db, uint16_t rin, RinView& view);
// The record's texts for a view: fifteen token lookups for a live record.
void Fill_Rin_View(PafDatabase& db, const IndividualRecord& record, RinView& view);

}  // namespace wirlo

#endif  // WIRLO_PAF_INDIVIDUAL_H_

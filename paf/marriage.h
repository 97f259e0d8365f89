// MARR2.DAT: 28-byte marriage records, record n at n * 28, record 0 the
// header. The layout is described in marriage.cc. Resolve_MRIN_Name turns
// one record into the display texts of db.Mrin; Load_Couple answers who the
// husband and wife of an MRIN are from an in-memory copy of those columns.
#ifndef WIRLO_PAF_MARRIAGE_H_
#define WIRLO_PAF_MARRIAGE_H_

#include <cstddef>
#include <cstdint>

#include "paf/paf_database.h"
#include "platform/status.h"

namespace wirlo {

constexpr uint32_t Marriage_Record_Size = 28;
constexpr const char* No_Parents_Text = "{No Parents in Database}";
constexpr const char* Deleted_MRIN_Text = "{This MRIN has been deleted from your database}";
constexpr const char* Divorced_Text = " {divorced}";

// The fields of one marriage record as stored.
struct MarriageRecord {
  uint16_t Husband_RIN;  // 0 = no husband recorded
  uint16_t Wife_RIN;     // 0 = no wife recorded
  uint8_t Date[4];       // packed, in file order
  uint16_t Place[5];     // name table pointers
  uint8_t Status;        // 'D' deleted, 'Y' divorced, anything else live

  bool Is_Deleted() const { return Status == 'D'; }
  bool Is_Divorced() const { return Status == 'Y'; }
};

// Decodes a record of length bytes (missing bytes read as 0).
MarriageRecord Decode_Marriage(const uint8_t* bytes, size_t length);

uint16_t Count_MRINs(PafDatabase& db);
// Reads record mrin with one open, read and close. Not_Found for MRIN 0 or
// above MRIN_Count; else as Read_Record: why MARR2.DAT was not opened or
// read ("Error opening: MARR2.DAT" shown), or Damaged, silently, for a
// record past the end of the file.
Status Read_Marriage(PafDatabase& db, uint16_t mrin, MarriageRecord& record);
// Fills db.Mrin (and, for a live record, leaves the wife in db.Rin). Ok
// when db.Mrin holds an answer (MRIN 0 and deleted records included), else
// as Read_Marriage.
Status Resolve_MRIN_Name(PafDatabase& db, uint16_t mrin);
// The husband and wife of an MRIN, as Load_Couple answers them.
struct Couple {
  uint16_t Husband_RIN = 0;
  uint16_t Wife_RIN = 0;
};

// The couple of an MRIN, deleted records included; no view is touched. MRIN
// 0 or above MRIN_Count gives both RINs 0 and Not_Found without touching the
// file. When MARR2.DAT cannot be opened or read, both RINs 0 and why
// ("Error opening: MARR2.DAT" shown).
Status Load_Couple(PafDatabase& db, uint16_t mrin, Couple& couple);
void Release_Couple_Table(PafDatabase& db);

}  // namespace wirlo

#endif  // WIRLO_PAF_MARRIAGE_H_

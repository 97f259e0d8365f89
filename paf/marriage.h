// MARR2.DAT: 28-byte marriage records, record n at n * 28, record 0 the
// header. The layout is described in marriage.cc.
#ifndef WIRLO_PAF_MARRIAGE_H_
#define WIRLO_PAF_MARRIAGE_H_

#include <cstdint>

#include "paf/paf_database.h"

namespace wirlo {

constexpr uint32_t Marriage_Record_Size = 28;

uint16_t Count_MRINs(PafDatabase& db);
// Fills db.Mrin (and, for a live record, leaves the wife in db.Rin). Returns
// 0 when db.Mrin holds an answer (MRIN 0 and deleted records included), 1
// when not (MRIN above MRIN_Count, or MARR2.DAT not opened).
int Resolve_MRIN_Name(PafDatabase& db, uint16_t mrin);
// Sets only db.Mrin.Husband_RIN and Wife_RIN. Returns 1 when the file cannot
// be opened. MRIN 0 or above MRIN_Count gives both RINs 0.
int Load_Couple(PafDatabase& db, uint16_t mrin);
void Release_Couple_Table(PafDatabase& db);

}  // namespace wirlo

#endif  // WIRLO_PAF_MARRIAGE_H_

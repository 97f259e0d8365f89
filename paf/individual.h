// INDIV2.DAT: 92-byte individual records, record n at n * 92, record 0 the
// header. The layout is described in individual.cc.
#ifndef WIRLO_PAF_INDIVIDUAL_H_
#define WIRLO_PAF_INDIVIDUAL_H_

#include <cstdint>

#include "paf/paf_database.h"

namespace wirlo {

constexpr uint32_t Individual_Record_Size = 92;

// The number of records after the header; 0 when the file cannot be opened.
uint16_t Count_RINs(PafDatabase& db);
// Fills db.Rin. Returns 0 when the record was read (a deleted one included),
// 1 when not: RIN 0, RIN above RIN_Count, or INDIV2.DAT not opened (popup).
int Resolve_RIN_Name(PafDatabase& db, uint16_t rin);

}  // namespace wirlo

#endif  // WIRLO_PAF_INDIVIDUAL_H_

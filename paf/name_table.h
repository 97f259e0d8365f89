// NAME2.DAT: 21-byte token records, record 0 the header. Bytes 2..18 of a
// record hold the token, code page 437, ending at the first NUL or filling
// all 17 bytes.
#ifndef WIRLO_PAF_NAME_TABLE_H_
#define WIRLO_PAF_NAME_TABLE_H_

#include <cstdint>

#include "paf/paf_database.h"

namespace wirlo {

constexpr uint32_t Name_Record_Size = 21;

// The number of records after the header; 0 when the file cannot be opened.
uint16_t Count_Names(PafDatabase& db);
// Fills db.Name_Token. Returns 0 when found, 1 when not (token empty).
int Lookup_Name_Token(PafDatabase& db, uint16_t pointer);
// Releases the table at shutdown.
void Release_Name_Table(PafDatabase& db);

}  // namespace wirlo

#endif  // WIRLO_PAF_NAME_TABLE_H_

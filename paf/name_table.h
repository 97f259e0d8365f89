// NAME2.DAT: 21-byte token records, record 0 the header. Bytes 2..18 of a
// record hold the token, code page 437, ending at the first NUL or filling
// all 17 bytes; bytes 0-1 and 19-20 are not read. Individual and marriage
// records point at tokens by record number, 0 meaning no token.
#ifndef WIRLO_PAF_NAME_TABLE_H_
#define WIRLO_PAF_NAME_TABLE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "paf/paf_database.h"
#include "platform/status.h"

namespace wirlo {

constexpr uint32_t Name_Record_Size = 21;
constexpr uint32_t Name_Token_Offset = 2;
constexpr uint32_t Name_Token_Width = 17;

// The number of records after the header; 0 when the file cannot be opened.
uint16_t Count_Names(PafDatabase& db);
// Copies NAME2.DAT into db.Names now, unless that was tried before (the
// first lookup of a nonzero pointer does it): as far as a pointer can
// reach, with a few large reads. Says how the copy went: ok when whole;
// why the file was not opened ("Error opening: NAME2.DAT" shown) or
// measured, or Io when no buffer of its length could be had, with the
// state left at 2; why a read failed, or Damaged when the file came up
// short, with the bytes read kept. When tried before: ok when loaded.
Status Load_Name_Table(PafDatabase& db);
// Fills db.Name_Token. Ok when found; else the token is empty: Not_Found
// for pointer 0 (the file is not touched), Damaged for a record not wholly
// inside the file, or why NAME2.DAT was not opened or read ("Error
// opening: NAME2.DAT", once per lookup). When no buffer of the file's
// length can be had, every lookup reads its record from the file.
Status Lookup_Name_Token(PafDatabase& db, uint16_t pointer);
// The same lookup, its token given as a view that holds until the next
// lookup: into the table once it is loaded (db.Name_Token is then left
// alone), else into db.Name_Token. Empty when not found.
std::string_view Find_Name_Token(PafDatabase& db, uint16_t pointer);
// Asks the processor for the table record of pointer ahead of its lookup:
// the table is larger than the cache, and a record uses fifteen at random.
inline void Prefetch_Name_Token(const PafDatabase& db, uint16_t pointer) {
  if (db.Names.State == 1 && pointer * Name_Record_Size < db.Names.Length)
    __builtin_prefetch(db.Names.Bytes.get() + pointer * Name_Record_Size);
}
// Releases the table at shutdown.
void Release_Name_Table(PafDatabase& db);

// The token held in the 17 bytes at token: up to the first NUL.
std::string Token_Text(const uint8_t* token);

}  // namespace wirlo

#endif  // WIRLO_PAF_NAME_TABLE_H_

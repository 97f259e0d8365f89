// NOTES2.DAT: chains of 256-byte blocks, block n at n * 256, block 0 the
// header. Bytes 0-1 link to the next block (0 ends the chain), bytes 2..255
// are data of the note stream.
#ifndef WIRLO_PAF_NOTES_H_
#define WIRLO_PAF_NOTES_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "paf/paf_database.h"

namespace wirlo {

constexpr uint32_t Note_Block_Size = 256;

// Prints the note pad of a RIN. Returns 0 when it printed the pad or
// "  {No notes}", 1 for RIN 0 or above RIN_Count, or NOTES2.DAT not opened.
int Print_Note_Pad(PafDatabase& db, uint16_t rin);
// Prints every note line of every individual that contains text. Returns 0
// after a complete search, 1 when it stopped early.
int Find_In_Notes(PafDatabase& db, std::string_view text);
// Substring test ignoring the case of A to Z only.
bool Contains_Text(std::string_view text, std::string_view search);

}  // namespace wirlo

#endif  // WIRLO_PAF_NOTES_H_

// The note pads of NOTES2.DAT: printing one individual's pad, searching all
// pads for a text. A note is a stream of data bytes (note_chain.h): bytes 2
// to 255 are text, 1 is no character, and 0 ends a line, the bytes after it
// saying what follows. The printer and the search read those sequences
// differently, as Note_Pad_Lines and Search_Lines say.
#ifndef WIRLO_PAF_NOTES_H_
#define WIRLO_PAF_NOTES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "paf/note_chain.h"
#include "paf/paf_database.h"
#include "platform/status.h"

namespace wirlo {

constexpr const char* No_Notes_Text = "  {No notes}";

// The lines the note pad prints, up to the 0,0,0 that ends it:
//   0, x (x not 0)   ends the line, then a line of one blank; x is dropped
//   0, 0, y (not 0)  ends the line; y is read as the next byte
//   0, 0, 0          ends the line and the pad
// At the end of the stream the current line (even empty) and a line of one
// blank follow; a stream that ends inside a 0 sequence ends with the current
// line. Lines are held whole, however long.
std::vector<std::string> Note_Pad_Lines(NoteStream& stream);
// The lines the search tests, reading every byte of the stream:
//   0, 0 or 0, 1     completes the line; the next line starts with a blank
//   0, x (other x)   a blank in place of the 0; x is dropped
// A last line not completed before the stream ends is not returned.
std::vector<std::string> Search_Lines(NoteStream& stream);

// The note readers leave the current views as they are.
// Prints the note pad of a RIN. Ok when it printed the pad or
// "  {No notes}"; Not_Found for RIN 0 or above RIN_Count; why NOTES2.DAT
// was not opened or read ("Error opening: NOTES2.DAT" shown, no line
// printed).
Status Print_Note_Pad(PafDatabase& db, uint16_t rin);
// Prints every note line of every individual that contains text. Ok after
// a complete search; when it stopped early, why: no line buffer (Io, after
// the line "Not enough memory for find routine.") or NOTES2.DAT not opened
// or read ("Error opening: NOTES2.DAT").
Status Find_In_Notes(PafDatabase& db, std::string_view text);
// Substring test ignoring the case of A to Z only (not the accented letters
// of code page 437). An empty search text occurs in every text.
bool Contains_Text(std::string_view text, std::string_view search);

}  // namespace wirlo

#endif  // WIRLO_PAF_NOTES_H_

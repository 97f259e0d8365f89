// Text as a GEDCOM file holds it: UTF-8 (code page 437 is turned into it
// by Cp437_To_Utf8 of platform/cp437.h, control bytes as their glyphs, so
// none reaches the file), "@" doubled, and values too long for one line cut
// into CONC pieces at places that no reader can damage.
#ifndef WIRLO_GEDCOM_GEDCOM_TEXT_H_
#define WIRLO_GEDCOM_GEDCOM_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace wirlo {

// The longest GEDCOM line, in bytes, its line feed included.
constexpr size_t Gedcom_Line_Limit = 255;
// The longest value of a note line: the line less "2 CONC " and the line
// feed.
constexpr size_t Gedcom_Value_Limit = Gedcom_Line_Limit - 8;

// A line value: UTF-8 with every "@" doubled, as GEDCOM escapes it.
std::string Gedcom_Escape(std::string_view utf8);

// Cuts a UTF-8 value, not yet escaped, into pieces that escaped take at
// most limit bytes. A cut never falls inside a UTF-8 sequence nor next to a
// blank (readers trim the ends of lines), so joining the pieces gives the
// value back. Only a value that offers no such place (a long run of blanks)
// is cut at a character edge. An empty value gives one empty piece.
std::vector<std::string> Split_Value(std::string_view utf8, size_t limit = Gedcom_Value_Limit);

// Removes the blanks at both ends.
std::string Trim_Blanks(std::string_view text);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_TEXT_H_

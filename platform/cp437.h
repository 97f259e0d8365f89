// Code page 437, the character set of the DOS screen: every byte, control
// bytes included, is a glyph (0x1B is "←", 0x7F is "⌂"). The renderer sends
// each byte as the UTF-8 of its glyph; typed Unicode maps back to a byte.
#ifndef WIRLO_PLATFORM_CP437_H_
#define WIRLO_PLATFORM_CP437_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace wirlo {

// The Unicode code point of the glyph of a code page 437 byte. 0x00 is a
// blank, as DOS showed it.
uint32_t Cp437_To_Unicode(uint8_t byte);

// Appends the UTF-8 encoding of the byte's glyph to out.
void Append_Cp437_As_Utf8(uint8_t byte, std::string& out);

// Appends the UTF-8 encoding of a code point (U+0000 to U+10FFFF).
void Append_Utf8(uint32_t code_point, std::string& out);

// The code page 437 byte whose glyph is the code point, or -1 when the code
// page has no such character. ASCII maps to itself.
int Unicode_To_Cp437(uint32_t code_point);

// The whole of a code page 437 text as UTF-8 (file names as typed, tests).
std::string Cp437_To_Utf8(const std::string& cp437);

// A code page 437 line for a text file, in UTF-8: the bytes from 0x20 up
// through the glyph table the screen uses, the control bytes (a tab
// delimiter, say) as they are, so a file becomes what iconv -f CP437 makes
// of it.
std::string Cp437_Text_To_Utf8(std::string_view cp437);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_CP437_H_

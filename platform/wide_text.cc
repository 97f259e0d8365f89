/*
 * Converts names between UTF-8 and UTF-16 one character at a time, putting a substitute in place
 * of malformed input.
 */
#include "platform/wide_text.h"

#include <cstdint>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace wirlo {

namespace {

void Append_Utf16(uint32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // U+1F600 less 0x10000 is 0xF600: its top ten bits give D83D and its low ten give DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

std::u16string Utf8_To_Utf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\0') return std::u16string();
    Utf8Char c = Read_Utf8(text, i);
    Append_Utf16(c.Valid ? c.Code_Point : Cp437_To_Unicode(static_cast<uint8_t>(text[i])), out);
    // A bad sequence advances one byte, not c.Length, so the byte after it is tried afresh: E2 95
    // alone gives two characters.
    i += c.Valid ? c.Length : 1;
  }
  return out;
}

std::string Utf16_To_Utf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t unit = text[i];
    uint32_t cp = unit;
    if (Is_High_Surrogate(unit) && i + 1 < text.size() && Is_Low_Surrogate(text[i + 1])) {
      cp = Join_Surrogates(unit, text[i + 1]);
      // The low half is used up too; without this step it would be read again as a lone surrogate.
      ++i;
    } else if (Is_High_Surrogate(unit) || Is_Low_Surrogate(unit)) {
      cp = 0xFFFD;
    }
    Append_Utf8(cp, out);
  }
  return out;
}

}  // namespace wirlo

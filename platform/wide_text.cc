#include "platform/wide_text.h"

#include <cstdint>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace wirlo {

namespace {

// The code point of the well-formed UTF-8 sequence at text[i], with its
// length; 0 when there is none.
size_t Utf8_Sequence(const std::string& text, size_t i, uint32_t* code_point) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  if (byte(i) < 0x80) {
    *code_point = byte(i);
    return 1;
  }
  Utf8Lead lead = Utf8_Lead(byte(i));
  size_t length = lead.Length;
  uint32_t cp = lead.Bits;
  if (length == 0) return 0;
  if (text.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (!Utf8_Shortest(length, cp) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  *code_point = cp;
  return length;
}

void Append_Utf16(uint32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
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
    uint32_t cp = 0;
    size_t length = Utf8_Sequence(text, i, &cp);
    if (length == 0) {
      cp = Cp437_To_Unicode(static_cast<uint8_t>(text[i]));
      length = 1;
    }
    Append_Utf16(cp, out);
    i += length;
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
      ++i;
    } else if (Is_High_Surrogate(unit) || Is_Low_Surrogate(unit)) {
      cp = 0xFFFD;
    }
    Append_Utf8(cp, out);
  }
  return out;
}

}  // namespace wirlo

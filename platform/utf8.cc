/*
 * Decodes one UTF-8 character: the lead byte gives the length and top bits, each continuation byte
 * adds six more, and the finished value is then checked.
 */
#include "platform/utf8.h"

namespace wirlo {

Utf8Char Read_Utf8(const uint8_t* bytes, size_t available) {
  uint8_t lead = bytes[0];
  if (lead < 0x80) return {lead, 1, true, false};
  size_t length;
  uint32_t cp;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07u;
  } else {
    return {0, 1, false, false};  // a continuation byte, or a lead of no shortest form
  }
  for (size_t i = 1; i < length; ++i) {
    // Tested before the byte is read, so nothing past the available bytes is touched.
    if (i == available) return {0, i, false, true};
    if ((bytes[i] & 0xC0) != 0x80) return {0, i, false, false};
    cp = (cp << 6) | (bytes[i] & 0x3Fu);
  }
  // Indexed by length: E0 80 AF decodes to 0x2F, below 0x800, and is refused.
  static constexpr uint32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  bool valid = cp >= Smallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
  return {valid ? cp : 0, length, valid, false};
}

}  // namespace wirlo

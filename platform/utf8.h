// The one UTF-8 decoder: the key decoder, the Windows name conversion, the
// test PAF writer and the checks of what reaches the terminal all read
// characters through it.
#ifndef WIRLO_PLATFORM_UTF8_H_
#define WIRLO_PLATFORM_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wirlo {

// One character read from the front of some bytes.
struct Utf8Char {
  uint32_t Code_Point;  // when Valid
  // The bytes it takes; for a bad sequence, its lead and the continuation
  // bytes before the one that broke it (at least 1).
  size_t Length;
  bool Valid;
  // Not valid because the bytes end inside a sequence that is well formed
  // so far: more bytes may complete it.
  bool Cut_Short;
};

// Reads the character at bytes[0] (available > 0): ASCII, or a sequence of
// two to four bytes written the shortest way that is no surrogate and at
// most U+10FFFF.
inline Utf8Char Read_Utf8(const uint8_t* bytes, size_t available) {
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
    if (i == available) return {0, i, false, true};
    if ((bytes[i] & 0xC0) != 0x80) return {0, i, false, false};
    cp = (cp << 6) | (bytes[i] & 0x3Fu);
  }
  static constexpr uint32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  bool valid = cp >= Smallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
  return {valid ? cp : 0, length, valid, false};
}

// The same for the character at text[at] (at < text.size()).
inline Utf8Char Read_Utf8(std::string_view text, size_t at) {
  return Read_Utf8(reinterpret_cast<const uint8_t*>(text.data()) + at, text.size() - at);
}

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_UTF8_H_

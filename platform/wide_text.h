// UTF-8 and UTF-16, the encodings of names on either side of the Windows
// API. Plain code, so both builds test it.
#ifndef WIRLO_PLATFORM_WIDE_TEXT_H_
#define WIRLO_PLATFORM_WIDE_TEXT_H_

#include <cstdint>
#include <string>

namespace wirlo {

// The halves of a UTF-16 surrogate pair, and the code point of a pair.
inline bool Is_High_Surrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool Is_Low_Surrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
inline uint32_t Join_Surrogates(uint32_t high, uint32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// A typed name as Windows wants it. Well-formed UTF-8 is taken as it is; a
// byte that starts no well-formed sequence is read as its code page 437
// character, as the screen shows it. A NUL byte gives "" (no such name).
std::u16string Utf8_To_Utf16(const std::string& text);

// A name from Windows as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16_To_Utf8(const std::u16string& text);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WIDE_TEXT_H_

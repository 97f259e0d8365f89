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
  // The bytes it takes. For a bad sequence, the bytes to drop: all of one
  // that reads as a bad value, else its lead and the continuation bytes
  // before the byte that broke it.
  size_t Length;
  bool Valid;
  // Not valid because the bytes end inside a sequence that is well formed
  // so far: more bytes may complete it.
  bool Cut_Short;
};

// Reads the character at bytes[0] (available > 0): ASCII, or a sequence of
// two to four bytes written the shortest way that is no surrogate and at
// most U+10FFFF.
Utf8Char Read_Utf8(const uint8_t* bytes, size_t available);

// The same for the character at text[at] (at < text.size()).
inline Utf8Char Read_Utf8(std::string_view text, size_t at) {
  return Read_Utf8(reinterpret_cast<const uint8_t*>(text.data()) + at, text.size() - at);
}

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_UTF8_H_

// The shape of a UTF-8 sequence, shared by the decoders of typed keys and of
// names handed to Windows.
#ifndef WIRLO_PLATFORM_UTF8_H_
#define WIRLO_PLATFORM_UTF8_H_

#include <cstddef>
#include <cstdint>

namespace wirlo {

// What a sequence's first byte says: its length with the bits it carries,
// or a length of 0 for a byte that starts no multi-byte sequence (ASCII, a
// continuation byte, or a lead that only overlong or too-large forms have).
struct Utf8Lead {
  size_t Length;
  uint32_t Bits;
};

inline Utf8Lead Utf8_Lead(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0Fu};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07u};
  return {0, 0};
}

// True when a sequence of that length decoded to cp is written the shortest way.
inline bool Utf8_Shortest(size_t length, uint32_t cp) {
  static constexpr uint32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= Smallest[length];
}

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_UTF8_H_

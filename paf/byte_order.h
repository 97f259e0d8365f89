// Fixed-width values out of PAF record bytes. Every accessor takes the
// bytes with their length and reads a byte past the end as 0, so a decoder
// never reads outside its buffer, whatever offset a layout table names.
#ifndef WIRLO_PAF_BYTE_ORDER_H_
#define WIRLO_PAF_BYTE_ORDER_H_

#include <cstddef>
#include <cstdint>

namespace wirlo {

inline uint8_t Byte_At(const uint8_t* bytes, size_t length, size_t offset) {
  return offset < length ? bytes[offset] : 0;
}

// An unsigned 16-bit word, low byte first.
inline uint16_t Word_At(const uint8_t* bytes, size_t length, size_t offset) {
  return static_cast<uint16_t>(Byte_At(bytes, length, offset) |
                               (Byte_At(bytes, length, offset + 1) << 8));
}

// A 32-bit value, high byte first (the packed dates).
inline uint32_t Big_Endian_32_At(const uint8_t* bytes, size_t length, size_t offset) {
  return (static_cast<uint32_t>(Byte_At(bytes, length, offset)) << 24) |
         (static_cast<uint32_t>(Byte_At(bytes, length, offset + 1)) << 16) |
         (static_cast<uint32_t>(Byte_At(bytes, length, offset + 2)) << 8) |
         static_cast<uint32_t>(Byte_At(bytes, length, offset + 3));
}

inline void Put_Word(uint8_t* bytes, uint16_t value) {
  bytes[0] = static_cast<uint8_t>(value & 0xFF);
  bytes[1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace wirlo

#endif  // WIRLO_PAF_BYTE_ORDER_H_

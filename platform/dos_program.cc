/*
 * Tells DOS programs from others by at most two small reads, the header and the signature it
 * points to.
 */
#include "platform/dos_program.h"

namespace wirlo {

bool Is_Dos_Program(const ReadBytesAt& read) {
  uint8_t head[0x40];
  size_t got = read(0, head, sizeof head);
  if (got < 2) return false;
  const bool mz = (head[0] == 'M' && head[1] == 'Z') || (head[0] == 'Z' && head[1] == 'M');
  if (!mz) return false;
  if (got < sizeof head) return true;
  // Low byte first: 80 00 00 00 gives 0x80. Each byte is widened before its shift, so a high top
  // byte cannot turn negative.
  const uint64_t pe_offset =
      static_cast<uint64_t>(head[0x3C]) | static_cast<uint64_t>(head[0x3D]) << 8 |
      static_cast<uint64_t>(head[0x3E]) << 16 | static_cast<uint64_t>(head[0x3F]) << 24;
  uint8_t signature[4];
  if (read(pe_offset, signature, sizeof signature) != sizeof signature) return true;
  return !(signature[0] == 'P' && signature[1] == 'E' && signature[2] == 0 && signature[3] == 0);
}

}  // namespace wirlo

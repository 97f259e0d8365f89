/*
 * Runs Is_Dos_Program on file images built in memory, through a reader that serves them from a
 * string and returns short counts at the end as a file would.
 */
#include "platform/dos_program.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace wirlo {
namespace {

// A program file's bytes: an MZ header whose field at 0x3C points to
// pe_offset, with "PE\0\0" there when pe is set.
std::string Program_Bytes(const char* magic, uint32_t pe_offset, bool pe, size_t size) {
  std::string bytes(size, '\0');
  std::memcpy(&bytes[0], magic, 2);
  // Stores the offset low byte first, so 0x10000 becomes 00 00 01 00. The image must be at least
  // 0x40 bytes long to hold the field.
  for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<char>(pe_offset >> (8 * i));
  if (pe && pe_offset + 4 <= size) std::memcpy(&bytes[pe_offset], "PE\0\0", 4);
  return bytes;
}

bool Dos(const std::string& bytes) {
  return Is_Dos_Program([&](uint64_t offset, uint8_t* buffer, size_t size) -> size_t {
    // Must come before the subtraction below, which would wrap round for an offset such as
    // 0x7FFFFFF0 in a 0x200-byte image.
    if (offset >= bytes.size()) return 0;
    size_t n = std::min<size_t>(size, bytes.size() - offset);
    std::memcpy(buffer, bytes.data() + offset, n);
    return n;
  });
}

// The cut-short case has 2 bytes left at 0x200, so the signature read returns 2 instead of 4 and
// the file counts as DOS.
TEST(DosProgram, TellsDosProgramsFromOthers) {
  struct Case {
    const char* name;
    std::string bytes;
    bool dos;
  } cases[] = {
      {"Windows program", Program_Bytes("MZ", 0x80, true, 0x200), false},
      {"PE header far in", Program_Bytes("MZ", 0x10000, true, 0x10100), false},
      {"DOS program", Program_Bytes("MZ", 0x80, false, 0x200), true},
      {"ZM signature", Program_Bytes("ZM", 0x80, false, 0x200), true},
      {"offset past the end", Program_Bytes("MZ", 0x7FFFFFF0, false, 0x200), true},
      {"PE header cut short", Program_Bytes("MZ", 0x200, false, 0x200) + "PE", true},
      {"short MZ file", "MZ\x90\x00", true},
      {"script", "#!/bin/sh\nexit 0\n", false},
      {"ELF program",
       std::string("\x7f"
                   "ELF\x02\x01\x01",
                   7) +
           std::string(100, '\0'),
       false},
      {"empty file", "", false},
      {"one byte", "M", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Dos(c.bytes), c.dos) << c.name;
}

}  // namespace
}  // namespace wirlo

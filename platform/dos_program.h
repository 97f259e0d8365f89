// Whether a program file is a DOS program, which neither Linux nor 64-bit
// Windows can start: an MZ header without the PE header that Windows
// programs carry after it.
#ifndef WIRLO_PLATFORM_DOS_PROGRAM_H_
#define WIRLO_PLATFORM_DOS_PROGRAM_H_

#include <cstddef>
#include <cstdint>
#include <functional>

namespace wirlo {

// Reads up to size bytes of the file from offset into buffer; the count read
// (0 at the end of the file or on a failure).
using ReadBytesAt = std::function<size_t(uint64_t offset, uint8_t* buffer, size_t size)>;

// True when the file starts with "MZ" (or "ZM") and has no "PE\0\0" where its
// header's field at 0x3C points, or is too short to hold them.
bool Is_Dos_Program(const ReadBytesAt& read);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_DOS_PROGRAM_H_

/*
 * Counts and reads fixed-size records, opening the file afresh on each call so that no handle
 * outlives it.
 */
#include "paf/record_file.h"

#include <cstring>
#include <string>

namespace wirlo {

uint16_t Record_Count(int64_t length, uint32_t size) {
  if (length <= 0 || size == 0) return 0;
  // With 128-byte records, 512 bytes give 511 / 128 = 3 and 513 give 4; the header's place is
  // already left out.
  int64_t count = (length - 1) / size;
  return count > Max_Record_Count ? Max_Record_Count : static_cast<uint16_t>(count);
}

uint16_t Count_File_Records(FileSystem& files, const char* name, uint32_t size) {
  ReadHandle file(files, name);
  int64_t length = -1;
  if (!file.Is_Open() || !file.Length(length).Ok()) return 0;
  return Record_Count(length, size);
}

Status Read_Record(FileSystem& files, PafHost& host, const char* name, uint32_t n, uint32_t size,
                   uint8_t* buffer) {
  // Cleared first, so bytes that a short read does not reach stay 0.
  std::memset(buffer, 0, size);
  Status read;
  size_t got = 0;
  {
    // The inner block closes the file before Show_Error runs, since that callback may throw.
    ReadHandle file(files, name);
    // Record numbers are 16-bit and sizes at most 256, so the offset fits.
    read = file.Is_Open() ? file.Read_At(n * size, buffer, size, got) : file.Open_Status();
  }
  if (!read.Ok()) {
    host.Show_Error(std::string("Error opening: ") + name);
    return read;
  }
  if (got == 0) return Failure(Fault::Damaged, std::string("record past the end of ") + name);
  return read;
}

}  // namespace wirlo

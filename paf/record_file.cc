#include "paf/record_file.h"

#include <cstring>
#include <string>

namespace wirlo {

uint16_t Record_Count(int64_t length, uint32_t size) {
  if (length <= 0 || size == 0) return 0;
  int64_t count = (length - 1) / size;
  return count > Max_Record_Count ? Max_Record_Count : static_cast<uint16_t>(count);
}

uint16_t Count_File_Records(FileSystem& files, const char* name, uint32_t size) {
  ReadHandle file(files, name);
  if (!file.Is_Open()) return 0;
  return Record_Count(file.Length(), size);
}

bool Read_Record(FileSystem& files, PafHost& host, const char* name, uint32_t n, uint32_t size,
                 uint8_t* buffer) {
  std::memset(buffer, 0, size);
  int64_t got = -1;
  {
    ReadHandle file(files, name);
    // Record numbers are 16-bit and sizes at most 256, so the offset fits.
    if (file.Is_Open()) got = file.Read_At(n * size, buffer, size);
  }
  if (got < 0) {
    host.Show_Error(std::string("Error opening: ") + name);
    return false;
  }
  return got > 0;
}

}  // namespace wirlo

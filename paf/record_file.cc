#include "paf/record_file.h"

#include <cstring>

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

RecordRead Read_Record(ReadHandle& file, uint32_t n, uint32_t size, uint8_t* buffer) {
  std::memset(buffer, 0, size);
  // Record numbers are 16-bit and sizes at most 256, so the offset fits.
  int64_t got = file.Read_At(n * size, buffer, size);
  if (got < 0) return RecordRead::Failed;
  if (got == 0) return RecordRead::Past_End;
  return RecordRead::Ok;
}

}  // namespace wirlo

// Which file a name or handle leads to: its volume and its index there,
// equal for two names (or links) of one file or folder. The index takes
// 128 bits on Windows (ReFS, the file system of Dev Drives), where the
// 64 bits of the older call are not unique.
#ifndef WIRLO_PLATFORM_FILE_IDENTITY_H_
#define WIRLO_PLATFORM_FILE_IDENTITY_H_

#include <cstdint>

namespace wirlo {

struct FileIdentity {
  uint64_t Volume = 0;
  uint64_t Index = 0;
  uint64_t Index_High = 0;  // the upper half of a 128-bit index

  bool operator==(const FileIdentity& other) const {
    return Volume == other.Volume && Index == other.Index && Index_High == other.Index_High;
  }
  bool operator!=(const FileIdentity& other) const { return !(*this == other); }
  bool operator<(const FileIdentity& other) const {
    if (Volume != other.Volume) return Volume < other.Volume;
    return Index_High != other.Index_High ? Index_High < other.Index_High : Index < other.Index;
  }
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_FILE_IDENTITY_H_

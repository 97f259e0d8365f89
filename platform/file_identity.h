// Which file a name or handle leads to: its volume and its index there,
// equal for two names (or links) of one file or folder.
#ifndef WIRLO_PLATFORM_FILE_IDENTITY_H_
#define WIRLO_PLATFORM_FILE_IDENTITY_H_

#include <cstdint>

namespace wirlo {

struct FileIdentity {
  uint64_t Volume = 0;
  uint64_t Index = 0;

  bool operator==(const FileIdentity& other) const {
    return Volume == other.Volume && Index == other.Index;
  }
  bool operator!=(const FileIdentity& other) const { return !(*this == other); }
  bool operator<(const FileIdentity& other) const {
    return Volume != other.Volume ? Volume < other.Volume : Index < other.Index;
  }
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_FILE_IDENTITY_H_

// The memory seam: "obtain a buffer" may fail, and the readers have a
// fallback for it that tests must reach.
#ifndef WIRLO_PLATFORM_MEMORY_H_
#define WIRLO_PLATFORM_MEMORY_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace wirlo {

class Memory {
 public:
  virtual ~Memory() = default;
  // A zeroed buffer of size bytes, or null when none can be had.
  virtual std::unique_ptr<uint8_t[]> Obtain_Buffer(size_t size) = 0;
};

class HeapMemory : public Memory {
 public:
  std::unique_ptr<uint8_t[]> Obtain_Buffer(size_t size) override {
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size == 0 ? 1 : size]());
  }
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_MEMORY_H_

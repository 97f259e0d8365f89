// The clock seam over the steady clock and the local time of Windows.
#ifndef WIRLO_PLATFORM_WINDOWS_CLOCK_H_
#define WIRLO_PLATFORM_WINDOWS_CLOCK_H_

#include <chrono>

#include "platform/clock.h"

namespace wirlo {

class WindowsClock : public Clock {
 public:
  WindowsClock() : start_(std::chrono::steady_clock::now()) {}
  // Milliseconds since this clock was made.
  uint64_t Elapsed_Ms() override;
  LocalTime Local_Now() override;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_CLOCK_H_

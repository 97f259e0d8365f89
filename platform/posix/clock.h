// The clock seam over the steady clock and the local time of the C library.
#ifndef WIRLO_PLATFORM_POSIX_CLOCK_H_
#define WIRLO_PLATFORM_POSIX_CLOCK_H_

#include <chrono>

#include "platform/clock.h"

namespace wirlo {

class PosixClock : public Clock {
 public:
  PosixClock() : start_(std::chrono::steady_clock::now()) {}
  // Milliseconds since this clock was made.
  uint64_t Elapsed_Ms() override;
  LocalTime Local_Now() override;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_CLOCK_H_

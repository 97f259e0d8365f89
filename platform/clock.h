// The clock seam: elapsed time for run times, local time for the log header.
#ifndef WIRLO_PLATFORM_CLOCK_H_
#define WIRLO_PLATFORM_CLOCK_H_

#include <cstdint>

namespace wirlo {

struct LocalTime {
  int Year = 1994, Month = 1, Day = 1;  // Month 1-12
  int Hour = 0, Minute = 0, Second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the program started, from a steady clock.
  virtual uint64_t Elapsed_Ms() = 0;
  virtual LocalTime Local_Now() = 0;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_CLOCK_H_

// The clock seam: elapsed time for run times, local time for the log header.
#ifndef WIRLO_PLATFORM_CLOCK_H_
#define WIRLO_PLATFORM_CLOCK_H_

#include <chrono>
#include <cstdint>
#include <ctime>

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

// The real clock: elapsed time from the steady clock since it was made, the
// local time from the system.
class SystemClock : public Clock {
 public:
  SystemClock() : start_(std::chrono::steady_clock::now()) {}
  uint64_t Elapsed_Ms() override;
  LocalTime Local_Now() override { return System_Local_Time(); }

  // The local date and time now, from the system (one per system).
  static LocalTime System_Local_Time();

 private:
  std::chrono::steady_clock::time_point start_;
};

// The date and time seconds after 1970 began, in UTC; false when the system
// cannot tell it (a time out of its range). One per system.
bool Utc_Time(int64_t seconds, LocalTime& time);

// Milliseconds of the steady clock, from a moment of its own.
int64_t Steady_Clock_Ms();

// The C library's broken-down time as a LocalTime.
LocalTime Time_From_Tm(const std::tm& tm);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_CLOCK_H_

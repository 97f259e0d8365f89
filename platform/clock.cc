/*
 * Turns steady-clock readings into whole milliseconds and the C library's broken-down time into a
 * LocalTime.
 */
#include "platform/clock.h"

namespace wirlo {

uint64_t SystemClock::Elapsed_Ms() {
  auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

int64_t Steady_Clock_Ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// std::tm counts years from 1900 and months from 0: tm_year 94 and tm_mon 0 become 1994 and 1.
LocalTime Time_From_Tm(const std::tm& tm) {
  LocalTime t;
  t.Year = tm.tm_year + 1900;
  t.Month = tm.tm_mon + 1;
  t.Day = tm.tm_mday;
  t.Hour = tm.tm_hour;
  t.Minute = tm.tm_min;
  t.Second = tm.tm_sec;
  return t;
}

}  // namespace wirlo

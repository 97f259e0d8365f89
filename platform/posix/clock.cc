/*
 * Turns C library times into LocalTime, local or UTC.
 */
#include "platform/clock.h"

#include <time.h>

namespace wirlo {

LocalTime SystemClock::System_Local_Time() {
  time_t now = time(nullptr);
  struct tm tm;
  if (localtime_r(&now, &tm) == nullptr) return LocalTime{};
  return Time_From_Tm(tm);
}

bool Utc_Time(int64_t seconds, LocalTime& time) {
  time_t when = static_cast<time_t>(seconds);
  struct tm tm;
  // A time_t too narrow for seconds fails the comparison; time is then left untouched.
  if (when != seconds || gmtime_r(&when, &tm) == nullptr) return false;
  time = Time_From_Tm(tm);
  return true;
}

}  // namespace wirlo

/*
 * Fills a LocalTime from Windows, either with the current local time or with a count of seconds
 * broken down as UTC.
 */
#include "platform/clock.h"

#include <windows.h>

#include <ctime>

namespace wirlo {

LocalTime SystemClock::System_Local_Time() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  LocalTime t;
  t.Year = now.wYear;
  t.Month = now.wMonth;
  t.Day = now.wDay;
  t.Hour = now.wHour;
  t.Minute = now.wMinute;
  t.Second = now.wSecond;
  return t;
}

bool Utc_Time(int64_t seconds, LocalTime& time) {
  __time64_t when = static_cast<__time64_t>(seconds);
  struct tm tm;
  // A count outside the range of _gmtime64_s returns false and leaves time untouched.
  if (when != seconds || _gmtime64_s(&tm, &when) != 0) return false;
  time = Time_From_Tm(tm);
  return true;
}

}  // namespace wirlo

#include "platform/windows/clock.h"

#include <windows.h>

namespace wirlo {

uint64_t WindowsClock::Elapsed_Ms() {
  auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

LocalTime WindowsClock::Local_Now() {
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

}  // namespace wirlo

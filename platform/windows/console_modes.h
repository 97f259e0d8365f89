// The console's modes through the Windows API, for the
// keeper of console_modes.h; used by wirlo.exe and its photo viewer.
#ifndef WIRLO_PLATFORM_WINDOWS_CONSOLE_MODES_H_
#define WIRLO_PLATFORM_WINDOWS_CONSOLE_MODES_H_

#include <windows.h>

#include <cstdint>

#include "platform/console_modes.h"

namespace wirlo {

// Mode values go to SetConsoleMode unconverted, so a constant that differs from the one in
// windows.h must stop the build.
static_assert(Enable_Processed_Input == ENABLE_PROCESSED_INPUT, "mode flags");
static_assert(Enable_Window_Input == ENABLE_WINDOW_INPUT, "mode flags");
static_assert(Enable_Virtual_Terminal_Input == ENABLE_VIRTUAL_TERMINAL_INPUT, "mode flags");
static_assert(Enable_Virtual_Terminal_Processing == ENABLE_VIRTUAL_TERMINAL_PROCESSING,
              "mode flags");

// The handles are borrowed: nothing here closes them, so they must stay open while the object is
// in use. A false result means the mode could not be read or set, as when the handle is a pipe or
// file.
class Win32ConsoleModes : public ConsoleModeApi {
 public:
  Win32ConsoleModes(HANDLE in, HANDLE out) : in_(in), out_(out) {}
  bool Get_Input_Mode(uint32_t& mode) override { return Get(in_, mode); }
  bool Set_Input_Mode(uint32_t mode) override { return SetConsoleMode(in_, mode) != 0; }
  bool Get_Output_Mode(uint32_t& mode) override { return Get(out_, mode); }
  bool Set_Output_Mode(uint32_t mode) override { return SetConsoleMode(out_, mode) != 0; }

 private:
  static bool Get(HANDLE h, uint32_t& mode) {
    // DWORD is unsigned long, a different type from uint32_t, so the call fills a local first;
    // mode changes only on success.
    DWORD m = 0;
    if (h == nullptr || h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &m)) return false;
    mode = m;
    return true;
  }
  HANDLE in_, out_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_CONSOLE_MODES_H_

/*
 * Connects the parts of one run: the settings check, the host that passes the database readers'
 * output to the console, and the constructor that wires them up.
 */
#include "reports/run_context.h"

#include "console/frames.h"
#include "platform/ascii_fold.h"

namespace wirlo {

bool Setting_Is(int value, char lower_letter) {
  // Without the range check, -1 would be cast to the same character as 255.
  return value >= 0 && value <= 255 && Ascii_Lower(static_cast<char>(value)) == lower_letter;
}

void ConsolePafHost::Show_Error(std::string_view text) { wirlo::Show_Error(console_, text); }

void ConsolePafHost::Print_Line(std::string_view line) { wirlo::Print_Line(report_, line); }

void ConsolePafHost::Show_Progress(uint32_t index, uint32_t last) {
  wirlo::Show_Progress(console_, gauge_, index, last);
}

RunContext::RunContext(const Platform& platform, ScreenGrid& grid)
    : platform(platform),
      console(grid, platform.keys, platform.display),
      report(console),
      host(console, report, gauge),
      db(platform.files, platform.memory, host) {
  // The lambda keeps a pointer to this object, which stays valid because a RunContext cannot be
  // copied.
  console.Before_Key_Wait = [this] { Flush_Log(report); };
}

}  // namespace wirlo

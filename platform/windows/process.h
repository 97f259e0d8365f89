// The process seam: starts the photo viewer by its DOS name from the current
// folder with CreateProcessW, the program named explicitly whatever its
// extension (no search along PATH, no shell), and waits for it with the
// console handed over while it runs.
#ifndef WIRLO_PLATFORM_WINDOWS_PROCESS_H_
#define WIRLO_PLATFORM_WINDOWS_PROCESS_H_

#include <string>
#include <vector>

#include "platform/process.h"

namespace wirlo {

class WindowsConsole;

class WindowsProcessStarter : public ProcessStarter {
 public:
  // The console may be null (nothing to hand over).
  explicit WindowsProcessStarter(WindowsConsole* console) : console_(console) {}
  // The exit status, -1 when the program is missing or cannot be started
  // (then nothing was shown). A stop event other than Ctrl-C while it runs
  // gives the program a second to end, then ends it.
  int Run_Program(const std::string& dos_name, const std::vector<std::string>& argv) override;

 private:
  WindowsConsole* console_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_PROCESS_H_

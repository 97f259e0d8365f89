// The process seam: starts the photo viewer by its DOS name from the current
// folder, or the one installed beside this program, with CreateProcessW, the
// program named explicitly whatever its extension (no search along PATH, no
// shell), and waits for it with the console handed over while it runs.
#ifndef WIRLO_PLATFORM_WINDOWS_PROCESS_H_
#define WIRLO_PLATFORM_WINDOWS_PROCESS_H_

#include <string>
#include <vector>

#include "platform/process.h"

namespace wirlo {

class WindowsConsole;

class WindowsProcessStarter : public ProcessStarter {
 public:
  // The console may be null (nothing to hand over). The installed programs
  // are looked for beside program_path, by default this program's own file.
  explicit WindowsProcessStarter(WindowsConsole* console, const std::string& program_path = "")
      : console_(console), program_path_(program_path) {}
  // Status: the exit code. Not started: missing, a DOS program (an MZ header
  // without a PE header), or CreateProcessW refused it. A stop event other
  // than Ctrl-C while it runs gives the program a second to end, then ends
  // it.
  ProgramExit Run_Program(const std::string& dos_name,
                          const std::vector<std::string>& argv) override;
  // The name gets ".exe".
  ProgramExit Run_Installed_Program(const std::string& name,
                                    const std::vector<std::string>& argv) override;

 private:
  ProgramExit Start_And_Wait(const std::string& path, const std::vector<std::string>& argv);

  WindowsConsole* console_;
  std::string program_path_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_PROCESS_H_

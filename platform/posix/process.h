// The process seam: starts the photo viewer by its DOS name from the current
// directory, or the one installed beside this program, with posix_spawn (no
// shell, no PATH search) and waits for it, with the terminal handed over
// while it runs.
#ifndef WIRLO_PLATFORM_POSIX_PROCESS_H_
#define WIRLO_PLATFORM_POSIX_PROCESS_H_

#include <string>
#include <vector>

#include "platform/process.h"

namespace wirlo {

class PosixTerminal;

class PosixProcessStarter : public ProcessStarter {
 public:
  // The terminal may be null (nothing to hand over). The installed programs
  // are looked for beside program_path, by default this program's own file.
  explicit PosixProcessStarter(PosixTerminal* terminal, const std::string& program_path = "");
  // Status: the exit status, 128 + the signal when a signal ended the child,
  // -1 when its end could not be seen. Not started: missing, not executable, a DOS program, or the
  // system refused it (ENOEXEC and the like).
  ProgramExit Run_Program(const std::string& dos_name,
                          const std::vector<std::string>& argv) override;
  ProgramExit Run_Installed_Program(const std::string& name,
                                    const std::vector<std::string>& argv) override;

 private:
  ProgramExit Start_And_Wait(const std::string& path, const std::vector<std::string>& argv);

  PosixTerminal* terminal_;
  std::string program_path_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_PROCESS_H_

// The process seam: runs the photo viewer and waits for it.
#ifndef WIRLO_PLATFORM_PROCESS_H_
#define WIRLO_PLATFORM_PROCESS_H_

#include <string>
#include <vector>

namespace wirlo {

// How a program the starter was asked to run ended.
struct ProgramExit {
  // False when it could not be started (missing, not a program, or one this
  // system cannot run); then nothing was shown and Status is 0.
  bool Started = false;
  int Status = 0;
};

class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // Runs the program found by its DOS name in the current directory (no
  // search along PATH, no shell) with the argument vector and the inherited
  // environment, handing the terminal over while it runs, and waits for it.
  virtual ProgramExit Run_Program(const std::string& dos_name,
                                  const std::vector<std::string>& argv) = 0;
  // The same for the program of that name installed beside this one: in the
  // folder of the running program's own file, with the system's suffix for
  // programs (".exe" on Windows), never along PATH.
  virtual ProgramExit Run_Installed_Program(const std::string& name,
                                            const std::vector<std::string>& argv) = 0;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_PROCESS_H_

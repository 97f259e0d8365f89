// The process seam: starts the photo viewer by its DOS name from the current
// directory with posix_spawn (no shell, no PATH search) and waits for it,
// with the terminal handed over while it runs.
#ifndef WIRLO_PLATFORM_POSIX_PROCESS_H_
#define WIRLO_PLATFORM_POSIX_PROCESS_H_

#include <string>
#include <vector>

#include "platform/process.h"

namespace wirlo {

class PosixTerminal;

class PosixProcessStarter : public ProcessStarter {
 public:
  // The terminal may be null (nothing to hand over).
  explicit PosixProcessStarter(PosixTerminal* terminal) : terminal_(terminal) {}
  // The exit status, 128 + the signal when a signal ended the child, -1 when
  // the program is missing or cannot be started (then nothing was shown).
  int Run_Program(const std::string& dos_name, const std::vector<std::string>& argv) override;

 private:
  PosixTerminal* terminal_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_PROCESS_H_

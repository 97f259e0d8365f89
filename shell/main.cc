// The program entry: the real platform, an 80x25 grid, one run, and the
// terminal given back however the run ended.
#include <signal.h>

#include <iterator>

#include "paf/paf_database.h"
#include "platform/linux_platform.h"
#include "platform/program_path.h"
#include "platform/screen_grid.h"
#include "platform/standard_descriptors.h"
#include "shell/wirlo.h"

int main(int argc, char** argv) {
  wirlo::Open_Standard_Descriptors();
  wirlo::LinuxPlatform linux_platform;
  linux_platform.files.Protected_Names.assign(std::begin(wirlo::Database_Files),
                                              std::end(wirlo::Database_Files));
  linux_platform.terminal.Start();
  wirlo::ScreenGrid grid(80, 25);
  int status;
  try {
    wirlo::RunContext app(linux_platform.platform, grid);
    status = wirlo::Run_Wirlo(app, wirlo::Program_Path(argc > 0 ? argv[0] : nullptr));
  } catch (...) {
    linux_platform.terminal.Restore();
    throw;
  }
  linux_platform.terminal.Restore();
  // A hang-up ends the program as the end of input does (status 0); any
  // other stop signal ends it as that signal would have, once the terminal
  // is back and the log closed.
  int sig = linux_platform.terminal.Stop_Signal();
  if (sig == SIGHUP) return 0;
  if (sig != 0) {
    signal(sig, SIG_DFL);
    raise(sig);
  }
  return status;
}

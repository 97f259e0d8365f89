// The program entry: the command line, the real platform, an 80x25 grid, one
// run, and the terminal given back however the run ended.
#include <signal.h>
#include <stdlib.h>

#include <iterator>
#include <string>
#include <vector>

#include "paf/paf_database.h"
#include "platform/linux_platform.h"
#include "platform/program_path.h"
#include "platform/screen_grid.h"
#include "platform/standard_descriptors.h"
#include "shell/command_line.h"
#include "shell/settings.h"
#include "shell/wirlo.h"

int main(int argc, char** argv) {
  wirlo::Open_Standard_Descriptors();
  // The program's path is taken before the command line may change folder.
  const std::string program_path = wirlo::Program_Path(argc > 0 ? argv[0] : nullptr);
  const std::string user_settings =
      wirlo::User_Settings_File(getenv("XDG_CONFIG_HOME"), getenv("HOME"));
  int answered = wirlo::Follow_Command_Line({argv + (argc > 0 ? 1 : 0), argv + argc});
  if (answered != wirlo::Start_Program) return answered;

  wirlo::LinuxPlatform linux_platform;
  linux_platform.files.Protected_Names.assign(std::begin(wirlo::Database_Files),
                                              std::end(wirlo::Database_Files));
  linux_platform.terminal.Start();
  wirlo::ScreenGrid grid(80, 25);
  int status;
  try {
    wirlo::RunContext app(linux_platform.platform, grid);
    status = wirlo::Run_Wirlo(app, program_path, user_settings);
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

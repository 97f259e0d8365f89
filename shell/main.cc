// The program entry: the command line, the real platform, an 80x25 grid, one
// run, and the terminal given back however the run ended.
#include <stdlib.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "paf/paf_database.h"
#include "platform/native_platform.h"
#include "platform/native_services.h"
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
  wirlo::WirloArguments arguments;
  int answered = wirlo::Follow_Command_Line(wirlo::Program_Arguments(argc, argv), arguments);
  if (answered != wirlo::Start_Program) return answered;

  wirlo::NativePlatform native;
  native.Protect_Names(
      std::vector<std::string>(std::begin(wirlo::Database_Files), std::end(wirlo::Database_Files)));
  wirlo::Status started = native.Start();
  if (!started.Ok()) {
    std::fprintf(stderr, "wirlo: %s\n", started.Message.c_str());
    return 1;
  }
  wirlo::ScreenGrid grid(80, 25);
  int status;
  try {
    wirlo::RunContext app(native.Services(), grid);
    app.Home_Folder = wirlo::Home_Folder();
    status = wirlo::Run_Wirlo(app, program_path, user_settings, arguments.Log_Encoding);
  } catch (...) {
    native.Restore();
    throw;
  }
  native.Restore();
  return native.Exit_Status(status);
}

// The program entry: the command line, the real platform, an 80x25 grid, one
// run, and the terminal given back however the run ended.
#include <iterator>
#include <string>
#include <vector>

#include "paf/paf_database.h"
#include "platform/native_platform.h"
#include "platform/native_services.h"
#include "platform/plain_console.h"
#include "platform/program_path.h"
#include "platform/screen_grid.h"
#include "platform/standard_descriptors.h"
#include "platform/user_settings.h"
#include "shell/command_line.h"
#include "shell/start_folder.h"
#include "shell/wirlo.h"

int main(int argc, char** argv) {
  wirlo::Open_Standard_Descriptors();
  // The program's path is taken before the command line may change folder.
  const std::string program_path = wirlo::Program_Path(argc > 0 ? argv[0] : nullptr);
  const std::string user_settings = wirlo::User_Settings_File();
  // A window of its own closes with the program: what it says is read first.
  const bool owns_console = wirlo::Owns_Console();
  const std::vector<std::string> args = wirlo::Program_Arguments(argc, argv);
  wirlo::WirloArguments arguments;
  int answered = wirlo::Follow_Command_Line(args, arguments);
  if (answered != wirlo::Start_Program) {
    if (owns_console) wirlo::Wait_For_Console_Key(wirlo::Key_To_Close);
    return answered;
  }
  // Started by a double-click: in the program's own folder.
  if (owns_console && args.empty()) {
    answered = wirlo::Ask_For_Database_Folder(*wirlo::Native_File_System(), program_path);
    if (answered != wirlo::Start_Program) return answered;
  }

  wirlo::NativePlatform native;
  native.Protect_Names(
      std::vector<std::string>(std::begin(wirlo::Database_Files), std::end(wirlo::Database_Files)));
  wirlo::Status started = native.Start();
  if (!started.Ok()) {
    wirlo::Write_Standard_Error("wirlo: " + started.Message + "\n");
    if (owns_console) wirlo::Wait_For_Console_Key(wirlo::Key_To_Close);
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

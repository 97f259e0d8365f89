// The program entry: the real platform, an 80x25 grid, one run, and the
// terminal given back however the run ended.
#include <iterator>
#include <string>
#include <vector>

#include "paf/paf_database.h"
#include "platform/native_platform.h"
#include "platform/screen_grid.h"
#include "platform/standard_descriptors.h"
#include "shell/wirlo.h"

int main(int argc, char** argv) {
  wirlo::Open_Standard_Descriptors();
  wirlo::NativePlatform native;
  native.Protect_Names(
      std::vector<std::string>(std::begin(wirlo::Database_Files), std::end(wirlo::Database_Files)));
  std::string program_path = native.Program_Path(argc > 0 ? argv[0] : nullptr);
  native.Start();
  wirlo::ScreenGrid grid(80, 25);
  int status;
  try {
    wirlo::RunContext app(native.Services(), grid);
    status = wirlo::Run_Wirlo(app, program_path);
  } catch (...) {
    native.Restore();
    throw;
  }
  native.Restore();
  return native.Exit_Status(status);
}

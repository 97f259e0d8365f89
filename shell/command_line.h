// The command line of wirlo: --help, --version, --log-encoding, and the
// database folder to start in. Without arguments the program starts in the
// current folder.
#ifndef WIRLO_SHELL_COMMAND_LINE_H_
#define WIRLO_SHELL_COMMAND_LINE_H_

#include <optional>
#include <string>
#include <vector>

#include "console/report_channel.h"

namespace wirlo {

struct WirloArguments {
  bool Help = false;
  bool Version = false;
  std::string Folder;  // "" = the current folder
  // --log-encoding; unset leaves it to the settings file.
  std::optional<LogEncoding> Log_Encoding;
};

// The help, with the places of the system it runs on.
std::string Wirlo_Usage();

// The arguments after the program name. Returns "" when they are sound, else
// what is wrong with them, in a few words.
std::string Parse_Wirlo_Arguments(const std::vector<std::string>& args, WirloArguments& arguments);

// What Follow_Command_Line returns when the program is to start.
constexpr int Start_Program = -1;
constexpr int Exit_Cannot_Enter = 1;  // the folder named cannot be entered
constexpr int Exit_Usage = 2;         // an unknown option or a second folder

// Prints the help or the version, or enters the folder named; messages go
// to standard error as one line. Returns Start_Program, with the arguments
// for the run, or the exit status when the program is not to start.
int Follow_Command_Line(const std::vector<std::string>& args, WirloArguments& arguments);

}  // namespace wirlo

#endif  // WIRLO_SHELL_COMMAND_LINE_H_

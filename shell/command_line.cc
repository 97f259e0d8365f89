/*
 * Turns the words after the program name into a WirloArguments and decides whether the program
 * goes on to start. Follow_Command_Line parses first, then deals with a complaint, the help, the
 * version and the folder in that order. A bad argument therefore wins over --help, and the folder
 * is entered only when nothing before it has ended the run.
 */
#include "shell/command_line.h"

#include "platform/help_texts.h"
#include "platform/plain_console.h"
#include "platform/user_settings.h"
#include "platform/working_folder.h"
#include "shell/settings.h"
#include "version.h"

namespace wirlo {

std::string Wirlo_Usage() {
  return std::string(
             "Usage: wirlo [OPTION]... [FOLDER]\n"
             "Reports on the PAF 2 database (INDIV2.DAT, MARR2.DAT, NAME2.DAT, NOTES2.DAT)\n"
             "in FOLDER, the current folder by default, on an 80x25 text screen. The\n"
             "database is only read. Type H at the prompt for the commands.\n"
             "\n"
             "  --log-encoding=ENCODING\n"
             "                 write the log in utf-8 or in cp437, the DOS code page\n"
             "                 (the default; a log-encoding= line in the settings file\n"
             "                 sets it too)\n"
             "  -h, --help     show this help\n"
             "  --version      show the version\n"
             "\n"
             "Settings: wirlo.PRM beside the program, else\n") +
         User_Settings_Place + ".\n" + Details_Place +
         " has the details.\n"
         "Exit status: 0 when ended, 1 when FOLDER cannot be entered, 2 for bad\n"
         "arguments, " +
         Stop_Exit_Status + ".\n";
}

std::string Parse_Wirlo_Arguments(const std::vector<std::string>& args, WirloArguments& arguments) {
  // Drops whatever an earlier call left, so an option that is not given reads as unset.
  arguments = WirloArguments{};
  bool have_folder = false, options_end = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The second test includes the equals sign, so "--log-encodingx" is not taken here and ends as
    // an unknown option.
    if (!options_end && (a == "--log-encoding" || a.rfind("--log-encoding=", 0) == 0)) {
      std::string value;
      if (a == "--log-encoding") {
        if (i + 1 >= args.size()) return "option --log-encoding needs utf-8 or cp437";
        // Stepping i over the value keeps the loop from taking it as the folder.
        value = args[++i];
      } else {
        // "--log-encoding=" is 15 characters long: "--log-encoding=cp437" leaves "cp437", and
        // nothing after the sign leaves "".
        value = a.substr(15);
      }
      LogEncoding encoding;
      if (!Parse_Log_Encoding(value, encoding))
        return "the log encoding is utf-8 or cp437, not \"" + value + "\"";
      arguments.Log_Encoding = encoding;
    } else if (!options_end && (a == "-h" || a == "--help")) {
      arguments.Help = true;
    } else if (!options_end && a == "--version") {
      arguments.Version = true;
    } else if (!options_end && a == "--") {
      // A lone "-" is too short for this test and goes on to be a folder name.
      options_end = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      return "unknown option " + a;
    } else if (have_folder) {
      return "only one database folder can be given";
    } else if (a.empty()) {
      // An empty Folder stands for the current folder, so "" must be refused or it would pass for
      // no argument.
      return "the folder name is empty";
    } else {
      arguments.Folder = a;
      have_folder = true;
    }
  }
  return std::string();
}

int Follow_Command_Line(const std::vector<std::string>& args, WirloArguments& arguments) {
  std::string complaint = Parse_Wirlo_Arguments(args, arguments);
  if (!complaint.empty()) {
    Write_Standard_Error("wirlo: " + complaint +
                         " (usage: wirlo [--help] [--version] [--log-encoding=utf-8|cp437] "
                         "[FOLDER])\n");
    return Exit_Usage;
  }
  // With both options given the help wins; a failed write gives status 1.
  if (arguments.Help) return Write_Standard_Output(Wirlo_Usage()) ? 0 : 1;
  if (arguments.Version) return Write_Standard_Output("wirlo (Wirlo) " WIRLO_VERSION "\n") ? 0 : 1;
  if (arguments.Folder.empty()) return Start_Program;
  Status entered = Enter_Folder(arguments.Folder);
  if (!entered.Ok()) {
    Write_Standard_Error("wirlo: cannot enter " + arguments.Folder + ": " + entered.Message + "\n");
    return Exit_Cannot_Enter;
  }
  return Start_Program;
}

}  // namespace wirlo

/*
 * Turns the viewer's command line into an exit status. The arguments are checked first, and a
 * problem goes to standard error with status 2. Help and version are printed next, and only a
 * single picture argument reaches the show function, whose result becomes the status.
 */
#include "photo_viewer/viewer_command.h"

#include <cstdio>
#include <vector>

#include "platform/ascii_fold.h"
#include "platform/native_services.h"
#include "platform/path_name.h"
#include "version.h"

namespace wirlo {

namespace {

// --help and --version on standard output.
int Print(const std::string& text) {
  // Output is buffered, so a failed write may only show at the flush; both have to succeed for
  // status 0.
  return fputs(text.c_str(), stdout) >= 0 && fflush(stdout) == 0 ? 0 : 1;
}

// What is wrong with the arguments, "" when they name one picture or ask
// for the help or the version.
std::string Argument_Problem(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return "no picture named";
  if (arguments.size() > 1) return "only one picture can be shown";
  const std::string& a = arguments[0];
  if (a == "--help" || a == "-h" || a == "--version") return "";
  // A lone "-" is not an option and passes as a picture name.
  if (a.size() > 1 && a[0] == '-') return "unknown option " + a;
  if (a.empty() || a == "~") return "no picture named";
  return "";
}

}  // namespace

// Drops the folders and a final ".exe" in any case: "./PHOTO.DRV" gives "PHOTO.DRV". A null or
// empty name gives "wirlo-photo".
std::string Started_Name(const char* argv0) {
  std::string name = argv0 != nullptr ? argv0 : "";
  name = name.substr(File_Name_Start(name));
  if (name.size() > 4 && Lower_Case(name.substr(name.size() - 4)) == ".exe")
    name.resize(name.size() - 4);
  return name.empty() ? "wirlo-photo" : name;
}

int Viewer_Command(int argc, char** argv, const char* what_it_does,
                   int (*show)(const std::string& name, const std::string& argument)) {
  const std::string name = Started_Name(argc > 0 ? argv[0] : nullptr);
  const std::vector<std::string> arguments = Program_Arguments(argc, argv);
  const std::string problem = Argument_Problem(arguments);
  if (!problem.empty()) {
    fprintf(stderr, "%s: %s (usage: %s [--help] [--version] ~PICTURE.GIF)\n", name.c_str(),
            problem.c_str(), name.c_str());
    return 2;
  }
  // Exactly one argument is left here, since Argument_Problem reports none or several.
  const std::string& argument = arguments[0];
  if (argument == "--help" || argument == "-h") {
    return Print(std::string("Usage: wirlo-photo [~]PICTURE\n") + what_it_does +
                 "\n"
                 "  -h, --help     show this help\n"
                 "  --version      show the version\n"
                 "\n"
                 "Exit status: 0 shown, 1 not shown, 2 bad arguments.\n");
  }
  if (argument == "--version") return Print("wirlo-photo (Wirlo) " WIRLO_VERSION "\n");
  return show(name, argument);
}

}  // namespace wirlo

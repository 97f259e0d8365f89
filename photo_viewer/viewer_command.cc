#include "photo_viewer/viewer_command.h"

#include <cstdio>
#include <vector>

#include "platform/native_services.h"
#include "version.h"

namespace wirlo {

namespace {

// --help and --version on standard output.
int Print(const std::string& text) {
  return fputs(text.c_str(), stdout) >= 0 && fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int Viewer_Command(int argc, char** argv, const char* what_it_does,
                   int (*show)(const std::string& argument)) {
  const std::vector<std::string> arguments = Program_Arguments(argc, argv);
  if (arguments.size() != 1) {
    fputs("usage: PHOTO.DRV ~PICTURE.GIF  (a GIF or BMP file; the tilde is optional)\n", stderr);
    return 2;
  }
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
  return show(argument);
}

}  // namespace wirlo

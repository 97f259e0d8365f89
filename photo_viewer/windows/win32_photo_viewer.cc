// PHOTO.DRV for Windows: checks that the picture reads as a GIF or BMP, as
// the terminal viewer does, then opens it in the user's own picture viewer
// and waits for a key, so that Wirlo's "run and wait" holds.
// Usage: PHOTO.DRV ~RIN12.GIF
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "photo_viewer/photo_file.h"
#include "photo_viewer/picture.h"
#include "platform/native_services.h"
#include "platform/native_terminal.h"
#include "platform/windows/default_viewer.h"
#include "version.h"

namespace wirlo {
namespace {

const char* const Viewer_Usage =
    "Usage: wirlo-photo [~]PICTURE\n"
    "Opens one GIF or BMP picture in your picture viewer and waits for a key. It\n"
    "is the photo viewer of wirlo, which starts it as PHOTO.DRV ~RIN12.GIF; the\n"
    "tilde is optional.\n"
    "\n"
    "  -h, --help     show this help\n"
    "  --version      show the version\n"
    "\n"
    "Exit status: 0 shown, 1 not shown, 2 bad arguments.\n";

// --help and --version on standard output.
int Print(const char* text) { return fputs(text, stdout) >= 0 && fflush(stdout) == 0 ? 0 : 1; }

int Run_Viewer(const std::string& argument) {
  const std::string name = Photo_Name_From_Argument(argument);
  Picture picture;
  std::string reason;
  std::string path;
  bool shown = Load_Photo(name, picture, reason) == 0;
  if (shown && Find_Photo_File(name, path) == 0) {
    reason = Open_In_Default_Viewer(path);
    shown = reason.empty();
  }

  // One line on the console as it is, then any key; Ctrl-C stops nothing.
  std::unique_ptr<TerminalSession> console = Native_Terminal(Any_Key_Style());
  console->Start();
  if (shown)
    console->Write(name + " shown in your picture viewer  Press any key");
  else
    console->Write("PHOTO.DRV: cannot show " + name + ": " + reason + "  Press any key");
  while (console->Wait_Key() == Key_Resized) {
  }
  console->Write("\r\n");
  console->Restore();
  return shown ? 0 : 1;
}

}  // namespace
}  // namespace wirlo

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = wirlo::Program_Arguments(argc, argv);
  if (arguments.size() != 1) {
    fputs("usage: PHOTO.DRV ~PICTURE.GIF  (a GIF or BMP file; the tilde is optional)\n", stderr);
    return 2;
  }
  const std::string& argument = arguments[0];
  if (argument == "--help" || argument == "-h") return wirlo::Print(wirlo::Viewer_Usage);
  if (argument == "--version") return wirlo::Print("wirlo-photo (Wirlo) " WIRLO_VERSION "\n");
  return wirlo::Run_Viewer(argument);
}

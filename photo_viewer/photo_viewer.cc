// The stand-in PHOTO.DRV: shows one GIF or BMP picture in the terminal until
// a key is pressed. Usage: PHOTO.DRV ~RIN12.GIF
#include <stdio.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "photo_viewer/photo_file.h"
#include "photo_viewer/photo_output.h"
#include "photo_viewer/photo_screen.h"
#include "photo_viewer/picture.h"
#include "photo_viewer/viewer_terminal.h"
#include "version.h"

namespace wirlo {
namespace {

const char* const Viewer_Usage =
    "Usage: wirlo-photo [~]PICTURE\n"
    "Shows one GIF or BMP picture in the terminal until a key is pressed. It is\n"
    "the photo viewer of wirlo, which starts it as PHOTO.DRV ~RIN12.GIF; the\n"
    "tilde is optional.\n"
    "\n"
    "  -h, --help     show this help\n"
    "  --version      show the version\n"
    "\n"
    "Exit status: 0 shown, 1 not shown, 2 bad arguments.\n";

// --help and --version on standard output.
int Print(const char* text) { return fputs(text, stdout) >= 0 && fflush(stdout) == 0 ? 0 : 1; }

// How long the terminal may take to say what it is.
constexpr int Answer_Wait_Ms = 100;

int Run_Viewer(const std::string& argument) {
  const std::string name = Photo_Name_From_Argument(argument);
  Picture picture;
  std::string reason;
  const bool shown = Load_Photo(name, picture, reason) == 0;

  ViewerTerminal terminal;
  Enter_Viewer_Terminal(terminal);
  PhotoOutput output;
  if (shown) {
    const std::vector<std::string> environment = Process_Environment();
    std::string answer;
    if (Device_Attributes_Matter(environment)) {
      answer = Ask_Terminal(terminal, Device_Attributes_Query, Answer_Wait_Ms);
    }
    output = Choose_Photo_Output(environment, answer);
  }
  KeyWait wait;
  do {
    const TerminalSize size = Terminal_Size();
    if (shown) {
      Write_All(STDOUT_FILENO,
                Render_Photo_Screen(picture, name + "  Press any key", size, output));
    } else {
      Write_All(STDOUT_FILENO,
                Render_Message_Screen("PHOTO.DRV: cannot show " + name + ": " + reason,
                                      "Press any key", size.Rows, size.Columns));
    }
    wait = Wait_For_Key(terminal);
  } while (wait == Window_Resized);
  if (shown) Write_All(STDOUT_FILENO, Remove_Picture(output));
  Leave_Viewer_Terminal(terminal);
  if (wait == Stop_Signal) return 1;
  return shown ? 0 : 1;
}

}  // namespace
}  // namespace wirlo

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: PHOTO.DRV ~PICTURE.GIF  (a GIF or BMP file; the tilde is optional)\n");
    return 2;
  }
  if (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)
    return wirlo::Print(wirlo::Viewer_Usage);
  if (strcmp(argv[1], "--version") == 0)
    return wirlo::Print("wirlo-photo (Wirlo) " WIRLO_VERSION "\n");
  return wirlo::Run_Viewer(argv[1]);
}

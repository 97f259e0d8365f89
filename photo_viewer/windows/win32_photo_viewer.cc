// PHOTO.DRV for Windows: checks that the picture reads as a GIF or BMP, as
// the terminal viewer does, then opens it in the user's own picture viewer
// and waits for a key in the console, so that Wirlo's "run and wait" holds.
// Usage: PHOTO.DRV ~RIN12.GIF
#include <memory>
#include <string>

#include "photo_viewer/photo_file.h"
#include "photo_viewer/picture.h"
#include "photo_viewer/viewer_command.h"
#include "platform/native_terminal.h"
#include "platform/windows/default_viewer.h"

namespace wirlo {
namespace {

const char* const What_It_Does =
    "Opens one GIF or BMP picture in your picture viewer and waits for a key. It\n"
    "is the photo viewer of wirlo, which starts it as PHOTO.DRV ~RIN12.GIF; the\n"
    "tilde is optional.\n";

int Run_Viewer(const std::string& started_name, const std::string& argument) {
  const std::string name = Photo_Name_From_Argument(argument);
  Picture picture;
  std::string reason;
  std::string path;
  bool shown = Load_Photo(name, picture, reason) == 0;
  if (shown && Find_Photo_File(name, path) == 0) {
    reason = Open_In_Default_Viewer(path);
    shown = reason.empty();
  }

  // One line on the console as it is, then any key. The picture viewer has
  // taken the keyboard: the line asks for this window back. Keys typed
  // before it are dropped, and Ctrl-C is a key here, not a stop.
  std::unique_ptr<TerminalSession> console = Native_Terminal(Any_Key_Style());
  console->Start();
  if (shown)
    console->Write(name +
                   " shown in your picture viewer  Come back to this window and press a key");
  else
    console->Write(started_name + ": cannot show " + name + ": " + reason + "  Press any key");
  console->Discard_Typeahead();
  while (console->Wait_Key() == Key_Resized) {
  }
  console->Write("\r\n");
  console->Restore();
  return shown ? 0 : 1;
}

}  // namespace
}  // namespace wirlo

int main(int argc, char** argv) {
  return wirlo::Viewer_Command(argc, argv, wirlo::What_It_Does, wirlo::Run_Viewer);
}

// The stand-in PHOTO.DRV: shows one GIF or BMP picture in the terminal until
// a key is pressed. Usage: PHOTO.DRV ~RIN12.GIF
#include <memory>
#include <string>
#include <vector>

#include "photo_viewer/photo_file.h"
#include "photo_viewer/photo_output.h"
#include "photo_viewer/photo_screen.h"
#include "photo_viewer/picture.h"
#include "photo_viewer/viewer_command.h"
#include "platform/native_services.h"
#include "platform/native_terminal.h"

namespace wirlo {
namespace {

const char* const What_It_Does =
    "Shows one GIF or BMP picture in the terminal until a key is pressed. It is\n"
    "the photo viewer of wirlo, which starts it as PHOTO.DRV ~RIN12.GIF; the\n"
    "tilde is optional.\n";

// How long the terminal may take to say what it is.
constexpr int Answer_Wait_Ms = 100;

// The picture on the alternate screen with the cursor hidden; the screen
// cleared when it goes.
TerminalStyle Viewer_Style() {
  TerminalStyle style = Any_Key_Style();
  style.Open_Bytes = "\x1b[?1049h\x1b[?25l\x1b[0m\x1b[2J";
  style.Close_Bytes = "\x1b[0m\x1b[2J\x1b[?25h\x1b[?1049l";
  return style;
}

// What the terminal tells of its size, the rest assumed.
TerminalSize Screen_Size(const WindowSize& window) {
  TerminalSize size;
  if (window.Columns > 0 && window.Rows > 0) {
    size.Rows = window.Rows;
    size.Columns = window.Columns;
  }
  if (window.Cell_Width > 0 && window.Cell_Height > 0) {
    size.Cell_Width = window.Cell_Width;
    size.Cell_Height = window.Cell_Height;
  }
  return size;
}

int Run_Viewer(const std::string& started_name, const std::string& argument) {
  const std::string name = Photo_Name_From_Argument(argument);
  Picture picture;
  std::string reason;
  const bool shown = Load_Photo(name, picture, reason) == 0;

  std::unique_ptr<TerminalSession> terminal = Native_Terminal(Viewer_Style());
  terminal->Start();
  PhotoOutput output;
  if (shown) {
    const std::vector<std::string> environment = Process_Environment();
    std::string answer;
    if (Device_Attributes_Matter(environment)) {
      answer = terminal->Ask(Device_Attributes_Query, Answer_Wait_Ms, Is_Device_Attributes);
    }
    output = Choose_Photo_Output(environment, answer);
  }
  int key;
  do {
    const TerminalSize size = Screen_Size(terminal->Size());
    if (shown) {
      terminal->Write(Render_Photo_Screen(picture, name + "  Press any key", size, output));
    } else {
      terminal->Write(Render_Message_Screen(started_name + ": cannot show " + name + ": " + reason,
                                            "Press any key", size.Rows, size.Columns));
    }
    key = terminal->Wait_Key();
  } while (key == Key_Resized);
  if (shown) terminal->Write(Remove_Picture(output));
  terminal->Restore();
  if (key == Key_Stop) return 1;
  return shown ? 0 : 1;
}

}  // namespace
}  // namespace wirlo

int main(int argc, char** argv) {
  return wirlo::Viewer_Command(argc, argv, wirlo::What_It_Does, wirlo::Run_Viewer);
}

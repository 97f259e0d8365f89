// PHOTO.DRV for Windows: checks that the picture reads as a GIF or BMP, as
// the terminal viewer does, then opens it in the user's own picture viewer
// and waits for a key, so that Wirlo's "run and wait" holds.
// Usage: PHOTO.DRV ~RIN12.GIF
#include <windows.h>
// COM's and the shell's declarations need windows.h before them.
#include <objbase.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "photo_viewer/photo_file.h"
#include "photo_viewer/picture.h"
#include "platform/console_keys.h"
#include "platform/console_modes.h"
#include "platform/keyboard.h"
#include "platform/wide_text.h"
#include "platform/windows/console_modes.h"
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

// The viewer's console: its modes, one line written, one key read.
class ViewerConsole : public Win32ConsoleModes {
 public:
  ViewerConsole()
      : Win32ConsoleModes(GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE)),
        in_(GetStdHandle(STD_INPUT_HANDLE)),
        out_(GetStdHandle(STD_OUTPUT_HANDLE)) {}

  void Write(const std::string& text) {
    DWORD written;
    WriteFile(out_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }

  // Waits for a key, or for the end of the input.
  void Wait_For_Key(bool input_is_console) {
    if (!input_is_console) {
      char byte;
      DWORD got;
      ReadFile(in_, &byte, 1, &got, nullptr);
      return;
    }
    ConsoleKeyTranslator translator;
    for (;;) {
      INPUT_RECORD record;
      DWORD count = 0;
      if (!ReadConsoleInputW(in_, &record, 1, &count) || count == 0) return;
      if (record.EventType != KEY_EVENT) continue;
      ConsoleKeyEvent event;
      event.Key_Down = record.Event.KeyEvent.bKeyDown != 0;
      event.Repeat_Count = 1;
      event.Virtual_Key = record.Event.KeyEvent.wVirtualKeyCode;
      event.Character = static_cast<char16_t>(record.Event.KeyEvent.uChar.UnicodeChar);
      event.Control_Keys = record.Event.KeyEvent.dwControlKeyState;
      std::vector<int> keys;
      translator.Translate(event, keys);
      if (!keys.empty()) return;
    }
  }

 private:
  HANDLE in_, out_;
};

// Ctrl-C ends the wait for a key as any key does.
BOOL WINAPI On_Console_Event(DWORD event) {
  return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
}

// Opens the picture in the program Windows has for it; "" or the reason.
std::string Open_In_Picture_Viewer(const std::string& path) {
  std::u16string wide = Utf8_To_Utf16(path);
  wchar_t full[MAX_PATH * 4];
  DWORD n =
      GetFullPathNameW(reinterpret_cast<const wchar_t*>(wide.c_str()), MAX_PATH * 4, full, nullptr);
  if (n == 0 || n >= MAX_PATH * 4) return "cannot find its folder";
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  SHELLEXECUTEINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = full;
  info.nShow = SW_SHOWNORMAL;
  if (ShellExecuteExW(&info)) return "";
  return GetLastError() == ERROR_NO_ASSOCIATION ? "no picture viewer is set up for it"
                                                : "the picture viewer did not start";
}

int Run_Viewer(const std::string& argument) {
  const std::string name = Photo_Name_From_Argument(argument);
  Picture picture;
  std::string reason;
  std::string path;
  bool shown = Load_Photo(name, picture, reason) == 0;
  if (shown && Find_Photo_File(name, path) == 0) {
    reason = Open_In_Picture_Viewer(path);
    shown = reason.empty();
  }

  ViewerConsole console;
  ConsoleModeKeeper modes;
  modes.Enter(console);
  SetConsoleCtrlHandler(On_Console_Event, TRUE);
  if (shown)
    console.Write(name + " shown in your picture viewer  Press any key");
  else
    console.Write("PHOTO.DRV: cannot show " + name + ": " + reason + "  Press any key");
  console.Wait_For_Key(modes.Input_Is_Console());
  console.Write("\r\n");
  modes.Restore(console);
  return shown ? 0 : 1;
}

}  // namespace
}  // namespace wirlo

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    fputs("usage: PHOTO.DRV ~PICTURE.GIF  (a GIF or BMP file; the tilde is optional)\n", stderr);
    return 2;
  }
  std::wstring wide = argv[1];
  std::string argument = wirlo::Utf16_To_Utf8(std::u16string(wide.begin(), wide.end()));
  if (argument == "--help" || argument == "-h") return wirlo::Print(wirlo::Viewer_Usage);
  if (argument == "--version") return wirlo::Print("wirlo-photo (Wirlo) " WIRLO_VERSION "\n");
  return wirlo::Run_Viewer(argument);
}

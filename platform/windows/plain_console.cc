#include "platform/plain_console.h"

#include <windows.h>

#include "platform/wide_text.h"
#include "platform/windows/console_output.h"

namespace wirlo {

namespace {

// A console is written as UTF-16; a pipe or file gets the UTF-8 with CR LF
// line ends, as the C library's text mode wrote it.
bool Write_To(DWORD which, const std::string& text) {
  HANDLE h = GetStdHandle(which);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return false;
  if (Is_Console(h)) return Write_Console_Text(h, text);
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  return Write_Handle_Bytes(h, bytes.data(), bytes.size());
}

// The input mode for the console's own line editing, or for single keys;
// Ctrl-C ends the program as it ends any console program (the screen is
// not taken yet).
constexpr DWORD Line_Flags = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT;

}  // namespace

bool Write_Standard_Output(const std::string& text) { return Write_To(STD_OUTPUT_HANDLE, text); }

bool Write_Standard_Error(const std::string& text) { return Write_To(STD_ERROR_HANDLE, text); }

bool Owns_Console() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1 && Is_Console(GetStdHandle(STD_INPUT_HANDLE));
}

bool Ask_Console_Line(const std::string& question, std::string& line) {
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  DWORD found;
  if (!Is_Console(in) || !GetConsoleMode(in, &found)) return false;
  Write_Standard_Output(question);
  SetConsoleMode(in, found | Line_Flags);
  std::u16string typed;
  bool ended = false;
  while (typed.find(u'\n') == std::u16string::npos && typed.size() < 32768) {
    char16_t buffer[256];
    DWORD got = 0;
    if (!ReadConsoleW(in, buffer, 256, &got, nullptr) || got == 0) {
      ended = true;
      break;
    }
    typed.append(buffer, got);
  }
  SetConsoleMode(in, found);
  // Ctrl-Z then Enter is the console's end of input.
  if (ended || (!typed.empty() && typed[0] == u'\x1a')) return false;
  size_t end = typed.find_first_of(u"\r\n");
  line = Utf16_To_Utf8(typed.substr(0, end));
  return true;
}

void Wait_For_Console_Key(const std::string& prompt) {
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  DWORD found;
  if (!Is_Console(in) || !GetConsoleMode(in, &found)) return;
  Write_Standard_Output(prompt);
  SetConsoleMode(in, (found & ~(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT)) | ENABLE_PROCESSED_INPUT);
  FlushConsoleInputBuffer(in);
  for (;;) {
    INPUT_RECORD record;
    DWORD got = 0;
    if (!ReadConsoleInputW(in, &record, 1, &got) || got == 0) break;
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
    const WORD key = record.Event.KeyEvent.wVirtualKeyCode;
    // Shift, Ctrl, Alt and the other keys held with one are no key here.
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_LWIN ||
        key == VK_RWIN || key == VK_CAPITAL || key == VK_NUMLOCK || key == VK_SCROLL)
      continue;
    break;
  }
  SetConsoleMode(in, found);
  Write_Standard_Output("\n");
}

}  // namespace wirlo

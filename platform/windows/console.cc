#include "platform/windows/console.h"

#include <windows.h>

#include <atomic>
#include <chrono>

#include "platform/log_file.h"
#include "platform/windows/console_modes.h"

namespace wirlo {
namespace {

static_assert(Code_Page_Utf8 == CP_UTF8, "code page");
static_assert(Vk_F1 == VK_F1 && Vk_Delete == VK_DELETE && Vk_Alt == VK_MENU, "virtual keys");
static_assert(Shift_Pressed == SHIFT_PRESSED && Enhanced_Key == ENHANCED_KEY, "control keys");

// What the stop-event handler and the crash filter need, in plain globals:
// there is one console.
struct ConsoleEvents {
  std::atomic<int> Stop_Signal{0};
  std::atomic<bool> Child_Running{false};
  // The screen and modes are Wirlo's; Restore_Now undoes them.
  std::atomic<bool> Active{false};
  HANDLE In = nullptr, Out = nullptr;
  HANDLE Wake = nullptr;  // set by the handler to end a wait
  HANDLE Done = nullptr;  // set once the console is back and the log closed
  ConsoleModeKeeper Modes;
  std::string Close_Bytes, Open_Bytes;
};

ConsoleEvents g;

void Write_Raw(const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    DWORD written = 0;
    if (!WriteFile(g.Out, p, static_cast<DWORD>(left), &written, nullptr) || written == 0) return;
    p += written;
    left -= written;
  }
}

void Restore_Now() {
  if (!g.Active.exchange(false)) return;
  Write_Raw(g.Close_Bytes);
  Win32ConsoleModes api(g.In, g.Out);
  g.Modes.Restore(api);
}

bool Enter_Now() {
  Win32ConsoleModes api(g.In, g.Out);
  if (!g.Modes.Enter(api)) return false;
  Write_Raw(g.Open_Bytes);
  g.Active = true;
  return true;
}

BOOL WINAPI On_Console_Event(DWORD event) {
  int sig;
  bool ends_process = false;
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      // Meant for the photo viewer while it runs.
      if (g.Child_Running) return TRUE;
      sig = 2;
      break;
    case CTRL_CLOSE_EVENT:
      sig = 1;
      ends_process = true;
      break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      sig = 15;
      ends_process = true;
      break;
    default:
      return FALSE;
  }
  int none = 0;
  g.Stop_Signal.compare_exchange_strong(none, sig);
  SetEvent(g.Wake);
  // Windows ends the process once this returns: first let the program give
  // the console back and close the log (it has five seconds in all).
  if (ends_process) WaitForSingleObject(g.Done, 4000);
  return TRUE;
}

LONG WINAPI On_Crash(EXCEPTION_POINTERS*) {
  Restore_Now();
  Write_Out_Log_After_Crash();
  return EXCEPTION_CONTINUE_SEARCH;
}

// The most written to the console in one call.
constexpr size_t Write_Piece = 1024;

int64_t Now_Ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

WindowsConsole::WindowsConsole() = default;

WindowsConsole::~WindowsConsole() { Restore(); }

bool WindowsConsole::Start() {
  if (started_) return true;
  in_ = GetStdHandle(STD_INPUT_HANDLE);
  out_ = GetStdHandle(STD_OUTPUT_HANDLE);
  g.In = in_;
  g.Out = out_;
  g.Stop_Signal = 0;
  g.Close_Bytes = Render_Close();
  g.Open_Bytes = Render_Open();
  if (g.Wake == nullptr) g.Wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (g.Done == nullptr) g.Done = CreateEventW(nullptr, TRUE, FALSE, nullptr);

  DWORD mode;
  if (in_ == nullptr || in_ == INVALID_HANDLE_VALUE)
    input_ = Input::None;
  else if (GetConsoleMode(in_, &mode))
    input_ = Input::Console;
  else if (GetFileType(in_) == FILE_TYPE_PIPE)
    input_ = Input::Pipe;
  else
    input_ = Input::File;  // a file, or a device such as NUL
  if (input_ == Input::None) input_ended_ = true;

  if (!Enter_Now()) return false;
  started_ = true;
  SetConsoleCtrlHandler(On_Console_Event, TRUE);
  SetUnhandledExceptionFilter(On_Crash);
  Read_Size();
  return true;
}

void WindowsConsole::Restore() {
  if (!started_ || closed_) return;
  closed_ = true;
  Restore_Now();
  g.Child_Running = false;
  SetUnhandledExceptionFilter(nullptr);
  SetEvent(g.Done);
}

int WindowsConsole::Stop_Signal() const { return g.Stop_Signal; }

void* WindowsConsole::Stop_Event() const { return g.Wake; }

void WindowsConsole::Suspend_For_Child() {
  if (!started_ || closed_) return;
  g.Child_Running = true;
  Restore_Now();
}

void WindowsConsole::Resume_After_Child() {
  if (!started_ || closed_) return;
  g.Child_Running = false;
  Enter_Now();
  Read_Size();
  Repaint();
}

bool WindowsConsole::Write_All(const std::string& bytes) {
  // In pieces that end before an escape sequence, so that no console reads
  // a sequence or a character cut in two.
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.size();
    if (end - start > Write_Piece) {
      end = bytes.rfind('\x1b', start + Write_Piece);
      if (end == std::string::npos || end <= start) end = start + Write_Piece;
    }
    const char* p = bytes.data() + start;
    size_t left = end - start;
    while (left > 0) {
      DWORD written = 0;
      if (!WriteFile(out_, p, static_cast<DWORD>(left), &written, nullptr) || written == 0)
        return false;  // the console is gone; nothing can be shown
      p += written;
      left -= written;
    }
    start = end;
  }
  return true;
}

void WindowsConsole::Read_Size() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  // Only the output's size matters: frames written to a file always fit.
  if (GetConsoleScreenBufferInfo(out_, &info)) {
    frames_.Set_Size(info.srWindow.Right - info.srWindow.Left + 1,
                     info.srWindow.Bottom - info.srWindow.Top + 1);
  } else {
    frames_.Set_Size(0, 0);
  }
}

void WindowsConsole::Handle_Events() {
  if (!resized_) return;
  resized_ = false;
  Read_Size();
}

void WindowsConsole::Repaint() {
  if (frames_.Has_Last()) Show(frames_.Last());
}

void WindowsConsole::Show(const ScreenGrid& grid) {
  Handle_Events();
  frames_.Show(grid, g.Active, Now_Ms(),
               [this](const std::string& bytes) { return Write_All(bytes); });
}

bool WindowsConsole::Tick(const ScreenGrid& grid) {
  if (frames_.Frame_Due(Now_Ms)) Show(grid);
  return g.Stop_Signal != 0;
}

int WindowsConsole::Stop_Key() {
  final_key_ = Key_Stop;
  return Key_Stop;
}

int WindowsConsole::Read_Key() {
  if (final_key_ != 0) return final_key_;
  return input_ == Input::Console ? Read_Console_Key() : Read_Byte_Key();
}

int WindowsConsole::Read_Console_Key() {
  for (;;) {
    if (g.Stop_Signal) return Stop_Key();
    if (resized_) {
      Handle_Events();
      Repaint();
    }
    if (next_key_ < keys_.size()) {
      int key = keys_[next_key_++];
      if (next_key_ == keys_.size()) {
        keys_.clear();
        next_key_ = 0;
      }
      return key;
    }
    HANDLE waits[2] = {in_, g.Wake};
    DWORD ready = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    if (ready == WAIT_OBJECT_0 + 1) continue;
    INPUT_RECORD records[64];
    DWORD count = 0;
    if (ready != WAIT_OBJECT_0 || !ReadConsoleInputW(in_, records, 64, &count)) {
      final_key_ = Key_End;  // the console is gone
      return Key_End;
    }
    for (DWORD i = 0; i < count; ++i) {
      const INPUT_RECORD& r = records[i];
      if (r.EventType == WINDOW_BUFFER_SIZE_EVENT) {
        resized_ = true;
      } else if (r.EventType == KEY_EVENT) {
        ConsoleKeyEvent event;
        event.Key_Down = r.Event.KeyEvent.bKeyDown != 0;
        event.Repeat_Count = r.Event.KeyEvent.wRepeatCount;
        event.Virtual_Key = r.Event.KeyEvent.wVirtualKeyCode;
        event.Character = static_cast<char16_t>(r.Event.KeyEvent.uChar.UnicodeChar);
        event.Control_Keys = r.Event.KeyEvent.dwControlKeyState;
        translator_.Translate(event, keys_);
      }
    }
  }
}

bool WindowsConsole::Read_Bytes(int timeout_ms) {
  char bytes[512];
  DWORD got = 0;
  if (input_ == Input::Pipe && peek_works_) {
    // A pipe cannot be waited on: look at it between short waits for a
    // stop event, so that Ctrl-C still ends a wait for scripted keys.
    int64_t start = Now_Ms();
    for (;;) {
      DWORD available = 0;
      if (!PeekNamedPipe(in_, nullptr, 0, nullptr, &available, nullptr)) {
        if (GetLastError() == ERROR_BROKEN_PIPE) {
          input_ended_ = true;
          return false;
        }
        peek_works_ = false;  // read it as a file
        break;
      }
      if (available > 0) {
        if (!ReadFile(in_, bytes, available < sizeof bytes ? available : sizeof bytes, &got,
                      nullptr) ||
            got == 0) {
          input_ended_ = true;
          return false;
        }
        decoder_.Feed(std::string_view(bytes, got));
        return true;
      }
      if (g.Stop_Signal) return false;
      if (timeout_ms >= 0 && Now_Ms() - start >= timeout_ms) return false;
      WaitForSingleObject(g.Wake, 10);
      if (g.Stop_Signal) return false;
    }
  }
  if (!ReadFile(in_, bytes, sizeof bytes, &got, nullptr) || got == 0) {
    input_ended_ = true;  // end of the file or pipe
    return false;
  }
  decoder_.Feed(std::string_view(bytes, got));
  return true;
}

int WindowsConsole::Read_Byte_Key() {
  for (;;) {
    if (g.Stop_Signal) return Stop_Key();
    if (resized_) {
      Handle_Events();
      Repaint();
    }
    int key = decoder_.Next_Key(input_ended_);
    if (key != Key_None) return key;
    if (input_ended_) {
      final_key_ = Key_End;
      return Key_End;
    }
    bool pending = decoder_.Has_Pending();
    if (!Read_Bytes(pending ? Escape_Timeout_Ms : -1) && pending && !g.Stop_Signal) {
      key = decoder_.Next_Key(true);
      if (key != Key_None) return key;
    }
  }
}

void WindowsConsole::Discard_Typeahead() {
  // Keys from a pipe or file are a script: none is dropped.
  if (input_ != Input::Console) return;
  FlushConsoleInputBuffer(in_);
  keys_.clear();
  next_key_ = 0;
  translator_.Discard();
}

}  // namespace wirlo

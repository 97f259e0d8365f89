#include "platform/windows/console.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/console_text.h"
#include "platform/log_file.h"
#include "platform/native_terminal.h"
#include "platform/windows/console_modes.h"
#include "platform/windows/console_output.h"

namespace wirlo {
namespace {

static_assert(Vk_F1 == VK_F1 && Vk_Delete == VK_DELETE && Vk_Alt == VK_MENU, "virtual keys");
static_assert(Shift_Pressed == SHIFT_PRESSED && Enhanced_Key == ENHANCED_KEY, "control keys");

// What the stop-event handler and the crash filter need, in plain globals:
// there is one console.
struct ConsoleEvents {
  std::atomic<int> Stop_Signal{0};
  std::atomic<bool> Child_Running{false};
  std::atomic<bool> Keyboard_Signals{true};
  // The screen and modes are Wirlo's; Restore_Now undoes them.
  std::atomic<bool> Active{false};
  HANDLE In = nullptr, Out = nullptr;
  // The output is a console, written as UTF-16 (else a pipe or file, which
  // takes the UTF-8 bytes).
  bool Out_Is_Console = false;
  HANDLE Wake = nullptr;  // set by the handler to end a wait
  HANDLE Done = nullptr;  // set once the console is back and the log closed
  ConsoleModeKeeper Modes;
  // Made ready before they are needed: the crash filter allocates nothing.
  std::vector<std::u16string> Close_Text;
  std::string Close_Bytes, Open_Bytes;
};

ConsoleEvents g;

// A console is written as UTF-16, a pipe or file takes the bytes.
bool Write_Out(const std::string& bytes) {
  if (!g.Out_Is_Console) return Write_Handle_Bytes(g.Out, bytes.data(), bytes.size());
  return Write_Console_Text(g.Out, bytes);
}

void Restore_Now() {
  if (!g.Active.exchange(false)) return;
  if (g.Out_Is_Console) {
    for (const std::u16string& piece : g.Close_Text)
      if (!Write_Console_Units(g.Out, piece)) break;
  } else {
    Write_Handle_Bytes(g.Out, g.Close_Bytes.data(), g.Close_Bytes.size());
  }
  Win32ConsoleModes api(g.In, g.Out);
  g.Modes.Restore(api);
}

bool Enter_Now(bool keyboard_signals) {
  Win32ConsoleModes api(g.In, g.Out);
  // A console without escape sequences is refused only by a style that
  // sends some to open the screen.
  if (!g.Modes.Enter(api, keyboard_signals) && !g.Open_Bytes.empty()) return false;
  Write_Out(g.Open_Bytes);
  g.Active = true;
  return true;
}

BOOL WINAPI On_Console_Event(DWORD event) {
  int sig;
  bool ends_process = false;
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      // Meant for the photo viewer while it runs; no stop where the style
      // has no keyboard signals.
      if (g.Child_Running || !g.Keyboard_Signals) return TRUE;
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

}  // namespace

WindowsConsole::WindowsConsole(const TerminalStyle& style)
    // Both consoles take 24-bit colour; NO_COLOR leaves the console's own.
    : TerminalSession(*this, style, Colour_Mode_From_Env("truecolor", std::getenv("NO_COLOR"))) {}

WindowsConsole::~WindowsConsole() { Restore(); }

bool WindowsConsole::Enter_Terminal(Handover from) {
  if (from == Handover::Child) {
    g.Child_Running = false;
    return Enter_Now(Style().Keyboard_Signals);
  }
  in_ = GetStdHandle(STD_INPUT_HANDLE);
  out_ = GetStdHandle(STD_OUTPUT_HANDLE);
  g.In = in_;
  g.Out = out_;
  g.Out_Is_Console = Is_Console(out_);
  g.Stop_Signal = 0;
  g.Keyboard_Signals = Style().Keyboard_Signals;
  g.Close_Bytes = Style().Close_Bytes;
  g.Close_Text = Console_Pieces(g.Close_Bytes);
  g.Open_Bytes = Style().Open_Bytes;
  if (g.Wake == nullptr) g.Wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (g.Done == nullptr) g.Done = CreateEventW(nullptr, TRUE, FALSE, nullptr);

  if (in_ == nullptr || in_ == INVALID_HANDLE_VALUE)
    input_ = Input::None;
  else if (Is_Console(in_))
    input_ = Input::Console;
  else if (GetFileType(in_) == FILE_TYPE_PIPE)
    input_ = Input::Pipe;
  else
    input_ = Input::File;  // a file, or a device such as NUL

  // The handler comes before any mode changes, so that a Ctrl-C at once
  // still finds them undone; Ctrl-C ignored by the program that started
  // this one (SetConsoleCtrlHandler(nullptr, TRUE), inherited) is heeded
  // again.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(On_Console_Event, TRUE);
  SetUnhandledExceptionFilter(On_Crash);
  if (Enter_Now(Style().Keyboard_Signals)) return true;
  SetUnhandledExceptionFilter(nullptr);
  SetConsoleCtrlHandler(On_Console_Event, FALSE);
  return false;
}

void WindowsConsole::Leave_Terminal(Handover to) {
  if (to == Handover::Child) {
    g.Child_Running = true;
    Restore_Now();
    return;
  }
  Restore_Now();
  g.Child_Running = false;
  SetUnhandledExceptionFilter(nullptr);
  SetEvent(g.Done);
}

int WindowsConsole::Pending_Stop() const { return g.Stop_Signal; }

void* WindowsConsole::Stop_Event() const { return g.Wake; }

bool WindowsConsole::Write_Bytes(const std::string& bytes, int) { return Write_Out(bytes); }

WindowSize WindowsConsole::Window() {
  WindowSize size;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(out_, &info)) {
    size.Columns = info.srWindow.Right - info.srWindow.Left + 1;
    size.Rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  }
  known_size_ = size;
  return size;
}

bool WindowsConsole::Take_Resize() {
  bool was = resized_;
  resized_ = false;
  return was;
}

InputWait WindowsConsole::Wait_Input(int timeout_ms, bool one, std::string& bytes,
                                     std::deque<int>& keys) {
  if (input_ == Input::None) return InputWait::Ended;
  if (input_ == Input::Console) return Read_Console(timeout_ms, one, keys);
  return Read_Bytes(timeout_ms, one, bytes);
}

InputWait WindowsConsole::Read_Console(int timeout_ms, bool one, std::deque<int>& keys) {
  HANDLE waits[2] = {in_, g.Wake};
  DWORD ready = WaitForMultipleObjects(2, waits, FALSE,
                                       timeout_ms < 0 ? INFINITE : static_cast<DWORD>(timeout_ms));
  if (ready == WAIT_TIMEOUT) return InputWait::Timed_Out;
  if (ready == WAIT_OBJECT_0 + 1) return InputWait::Woken;
  INPUT_RECORD records[64];
  DWORD count = 0;
  if (ready != WAIT_OBJECT_0 || !ReadConsoleInputW(in_, records, one ? 1 : 64, &count))
    return InputWait::Ended;  // the console is gone
  std::vector<int> typed;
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
      translator_.Translate(event, typed);
    }
  }
  keys.insert(keys.end(), typed.begin(), typed.end());
  return InputWait::Woken;
}

InputWait WindowsConsole::Read_Bytes(int timeout_ms, bool one, std::string& bytes) {
  char buffer[512];
  const DWORD most = one ? 1 : sizeof buffer;
  DWORD got = 0;
  if (input_ == Input::Pipe && peek_works_) {
    // A pipe cannot be waited on: look at it between short waits for a
    // stop event, so that Ctrl-C still ends a wait for scripted keys.
    const int64_t start = Steady_Clock_Ms();
    for (;;) {
      DWORD available = 0;
      if (!PeekNamedPipe(in_, nullptr, 0, nullptr, &available, nullptr)) {
        if (GetLastError() == ERROR_BROKEN_PIPE) return InputWait::Ended;
        peek_works_ = false;  // read it as a file
        break;
      }
      if (available > 0) {
        if (!ReadFile(in_, buffer, available < most ? available : most, &got, nullptr) || got == 0)
          return InputWait::Ended;
        bytes.append(buffer, got);
        return InputWait::Woken;
      }
      if (g.Stop_Signal) return InputWait::Woken;
      if (timeout_ms >= 0 && Steady_Clock_Ms() - start >= timeout_ms) return InputWait::Timed_Out;
      WaitForSingleObject(g.Wake, 10);
      if (g.Stop_Signal) return InputWait::Woken;
    }
  }
  if (!ReadFile(in_, buffer, most, &got, nullptr) || got == 0)
    return InputWait::Ended;  // end of the file or pipe
  bytes.append(buffer, got);
  return InputWait::Woken;
}

bool WindowsConsole::Drop_Typeahead() {
  // Keys from a pipe or file are a script: none is dropped.
  if (input_ != Input::Console) return false;
  FlushConsoleInputBuffer(in_);
  translator_.Discard();
  // A resize that was waiting went with the keys: the size is read again.
  WindowSize before = known_size_;
  WindowSize now = Window();
  if (now.Columns != before.Columns || now.Rows != before.Rows) resized_ = true;
  return true;
}

std::unique_ptr<TerminalSession> Native_Terminal(const TerminalStyle& style) {
  return std::unique_ptr<TerminalSession>(new WindowsConsole(style));
}

}  // namespace wirlo

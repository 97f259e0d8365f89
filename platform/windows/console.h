// The Windows console as the backend of a terminal session: the grid
// rendered as escape sequences in virtual-terminal mode (the renderer of the
// POSIX build) and written as UTF-16 with WriteConsoleW, keys from
// ReadConsoleInputW, stop events from SetConsoleCtrlHandler; the console's
// code pages are never changed. It gives the console back in one routine
// (Restore) that every way out calls. Standard input may be a pipe or file
// of scripted keys and standard output a pipe or file: then keys are read
// as bytes in order, as on POSIX, and frames are written as UTF-8.
#ifndef WIRLO_PLATFORM_WINDOWS_CONSOLE_H_
#define WIRLO_PLATFORM_WINDOWS_CONSOLE_H_

#include <deque>
#include <string>

#include "platform/console_keys.h"
#include "platform/terminal_session.h"

namespace wirlo {

class WindowsConsole : private TerminalBackend, public TerminalSession {
 public:
  // There is one console per process: the stop-event handler acts on it.
  explicit WindowsConsole(const TerminalStyle& style = TerminalStyle());
  ~WindowsConsole() override;  // restores
  WindowsConsole(const WindowsConsole&) = delete;
  WindowsConsole& operator=(const WindowsConsole&) = delete;

  // Start() takes the stop-event handler, then key-event mode (Ctrl-C a key
  // where the style has no keyboard signals), virtual-terminal output and
  // the alternate screen; false when the output is a console that cannot
  // take escape sequences (nothing is changed then). Restore() gives back
  // the default colours, the cursor, the main screen, and the modes as
  // found; a crash does the same. It lets a closing console end the
  // process. Stop_Signal() is the stop event as its POSIX signal: Ctrl-C and
  // Ctrl-Break SIGINT (2), log-off and shutdown SIGTERM (15), the console
  // closed SIGHUP (1); or 0. Type-ahead dropped takes a resize waiting
  // among it along: the size is read again then.

  // Set when a stop event arrives, for waits on other things (a HANDLE).
  void* Stop_Event() const;

 private:
  enum class Input { Console, Pipe, File, None };

  // TerminalBackend.
  bool Enter_Terminal(Handover from) override;
  void Leave_Terminal(Handover to) override;
  bool Write_Bytes(const std::string& bytes, int wait_ms) override;
  InputWait Wait_Input(int timeout_ms, bool one, std::string& bytes,
                       std::deque<int>& keys) override;
  bool Take_Resize() override;
  WindowSize Window() override;
  int Pending_Stop() const override;
  bool Drop_Typeahead() override;
  bool Answers_Queries() override { return false; }  // key events, not bytes

  InputWait Read_Console(int timeout_ms, bool one, std::deque<int>& keys);
  InputWait Read_Bytes(int timeout_ms, bool one, std::string& bytes);

  void* in_ = nullptr;
  void* out_ = nullptr;
  Input input_ = Input::None;
  bool peek_works_ = true;
  bool resized_ = false;
  WindowSize known_size_;  // as last read
  ConsoleKeyTranslator translator_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_CONSOLE_H_

// One terminal session, the same on every system: keys from what the
// terminal sends, the final key once the input has ended or a stop signal
// came, the screen grid shown through the frame pacer and painted again after
// a resize, the terminal taken and given back. What calls the system is a
// small backend (platform/posix/terminal.h, platform/windows/console.h);
// this part is pure, and its tests drive it over a fake.
#ifndef WIRLO_PLATFORM_TERMINAL_SESSION_H_
#define WIRLO_PLATFORM_TERMINAL_SESSION_H_

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/frame_pacer.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/renderer.h"
#include "platform/screen_grid.h"

namespace wirlo {

// Returned by Wait_Key when the terminal changed size.
constexpr int Key_Resized = -6;

// The terminal's size in cells and one cell's size in pixels; 0 where it is
// not known (output to a file or pipe, a terminal that does not tell).
struct WindowSize {
  int Columns = 0, Rows = 0;
  int Cell_Width = 0, Cell_Height = 0;
};

// How a program holds its terminal; the defaults are Wirlo's screen.
struct TerminalStyle {
  std::string Open_Bytes = Render_Open();    // sent when the terminal is taken
  std::string Close_Bytes = Render_Close();  // and when it is given back
  // Ctrl-C, Ctrl-\ and Ctrl-Z signal. When false they neither stop nor
  // suspend the program (a POSIX terminal sends them as keys).
  bool Keyboard_Signals = true;
  // Only the bytes of each key are taken from the terminal: what is typed
  // after it stays for the program that comes next.
  bool Leave_Typeahead = false;
  // Typed input that gives no key is returned as Key_Unmapped: for a wait
  // for any key.
  bool Unmapped_Keys = false;
  // How long a lone ESC waits for the rest of an escape sequence.
  int Escape_Timeout_Ms = 100;
};

// For a companion that shows something until any key is pressed (the photo
// viewer): no keyboard signals, only that key taken from the terminal,
// anything typed counts, and the rest of a key's escape sequence comes
// within 30 ms. Nothing is sent to open or close the screen.
TerminalStyle Any_Key_Style();

// The terminal is taken for the program's run, or back from a child
// program; given back at the end of the run, or to a child program.
enum class Handover { Run, Child };

// How a wait for input ended.
enum class InputWait { Woken, Timed_Out, Ended };

// The system's part of a session. One terminal per process: a backend's
// signal or event handlers act on it.
class TerminalBackend {
 public:
  virtual ~TerminalBackend() = default;
  // Takes the terminal: the program's modes, then the style's open bytes;
  // for the run, first whatever else the system needs (the handlers of
  // stop signals). False when it cannot be taken (nothing is changed then).
  virtual bool Enter_Terminal(Handover from) = 0;
  // The close bytes, then the modes as found; for the run, also undoes the
  // rest. While a child program has it, its Ctrl-C is its own.
  virtual void Leave_Terminal(Handover to) = 0;
  // Writes all the bytes. A stop signal cuts a write with wait_ms -1 short;
  // else it waits for a terminal that does not read at most wait_ms. False
  // when not all went out.
  virtual bool Write_Bytes(const std::string& bytes, int wait_ms) = 0;
  // Waits at most timeout_ms (-1: no limit) for input, a resize or a stop
  // signal, and adds the input that came: bytes as the terminal sent them,
  // or keys (a console's key events, already translated). With one, takes
  // a single byte or event.
  virtual InputWait Wait_Input(int timeout_ms, bool one, std::string& bytes,
                               std::deque<int>& keys) = 0;
  // True once after each resize (and after the program is continued from
  // Ctrl-Z, when the size may be anything).
  virtual bool Take_Resize() = 0;
  virtual WindowSize Window() = 0;
  // The stop signal that came (SIGINT 2, SIGTERM 15, SIGHUP 1 or SIGQUIT
  // 3, or a system's stop event as one of them), or 0.
  virtual int Pending_Stop() const = 0;
  // Drops what was typed ahead and not yet read. False when the input is a
  // pipe or file: a script, of which nothing is dropped.
  virtual bool Drop_Typeahead() = 0;
  // True when the input and output are a terminal that answers queries.
  virtual bool Answers_Queries() = 0;
};

class TerminalSession : public KeySource, public Display {
 public:
  // How long, once a stop signal came, what is left to show may wait for a
  // terminal that does not read.
  static constexpr int Stop_Wait_Ms = 400;

  // The backend is used only from Start on.
  TerminalSession(TerminalBackend& backend, const TerminalStyle& style, ColourMode colours,
                  int64_t (*now_ms)() = Steady_Clock_Ms);

  // Takes the terminal and learns its size; once. False when the terminal
  // cannot be taken.
  bool Start();
  // Gives the terminal back; once, after Start, and every way out calls it.
  void Restore();
  // Hands the terminal to a child program, and takes it back after it:
  // the size is read again and the last grid painted whole. When a stop
  // signal came meanwhile the program is about to end: the terminal is
  // left as the child gave it back and nothing more is drawn.
  void Suspend_For_Child();
  void Resume_After_Child();

  // KeySource. Read_Key shows nothing: callers Show() the grid first. On a
  // resize it paints the last grid again.
  int Read_Key() override;
  void Discard_Typeahead() override;
  int Stop_Signal() const override;

  // Display.
  void Show(const ScreenGrid& grid) override;
  bool Tick(const ScreenGrid& grid) override;

  // For a program that draws for the terminal's size itself (the photo
  // viewer): a key as Read_Key gives it, or Key_Resized once the new size
  // is read; the program then draws again.
  int Wait_Key();
  WindowSize Size() const { return size_; }
  const TerminalStyle& Style() const { return style_; }
  // Writes the bytes as they are; false when not all went out.
  bool Write(const std::string& bytes);
  // Sends the query and returns the terminal's answer, a control sequence
  // that is_answer takes, when it comes within timeout_ms; else "". What
  // comes instead (a key typed meanwhile) is kept for the key wait.
  std::string Ask(const std::string& query, int timeout_ms,
                  bool (*is_answer)(const std::string& bytes));

 private:
  int Next_Key(bool resize_is_key);
  void Read_Size();
  void Repaint();  // the last grid shown, whole

  TerminalBackend& backend_;
  const TerminalStyle style_;
  int64_t (*now_ms_)();
  bool started_ = false;
  bool closed_ = false;
  bool active_ = false;  // the terminal is ours: frames go out
  bool input_ended_ = false;
  int final_key_ = 0;  // Key_End or Key_Stop once returned
  int64_t stop_deadline_ = -1;
  KeyDecoder decoder_;
  std::deque<int> keys_;  // from the backend, not yet read
  WindowSize size_;
  FramePacer frames_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_TERMINAL_SESSION_H_

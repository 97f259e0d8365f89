// The terminal of a POSIX system as the backend of a terminal session:
// keys from the input descriptor, frames to the output one. It owns raw
// mode, the alternate screen and the signal handlers, and gives the terminal
// back in one routine (Restore) that every way out calls. The input may be
// a pipe of scripted keys and the output a file: then there is no raw mode,
// keys are read in order, frames still written.
#ifndef WIRLO_PLATFORM_POSIX_TERMINAL_H_
#define WIRLO_PLATFORM_POSIX_TERMINAL_H_

#include <sys/types.h>

#include <deque>
#include <string>

#include "platform/terminal_session.h"

namespace wirlo {

class PosixTerminal : private TerminalBackend, public TerminalSession {
 public:
  // There is one terminal per process: the signal handlers act on it.
  PosixTerminal(int input_fd = 0, int output_fd = 1, const TerminalStyle& style = TerminalStyle());
  ~PosixTerminal() override;  // restores
  PosixTerminal(const PosixTerminal&) = delete;
  PosixTerminal& operator=(const PosixTerminal&) = delete;

  // Start() takes raw mode (when the input is a terminal), the alternate
  // screen, and the handlers of the stop signals (SIGINT, SIGTERM, SIGHUP,
  // SIGQUIT), SIGWINCH, SIGTSTP, SIGCONT and every signal that would end
  // the process at once, which restore the terminal and write out the log
  // first; SIGPIPE and SIGXFSZ are ignored. Restore() gives back the
  // default colours, the cursor, the main screen and the terminal modes as
  // found; the crash handler does the same. The handlers stay until the
  // object goes, which puts the actions they replaced back (a fatal
  // signal's default action needs no putting back: its handler, with the
  // terminal given back, ends the process as the default does).
  // Stop_Signal() is the first stop signal that came, or 0; a terminal
  // whose writes fail with EIO is gone, which counts as SIGHUP. While a
  // child program runs, a SIGINT or SIGQUIT from the terminal is the
  // child's; one sent by a process stops this program.

  // The process's exit status once the run has ended with status (0, or
  // 128 + the stop signal that began its shutdown): from here on a stop
  // signal is held and never delivered; a run stopped by a signal other
  // than SIGHUP ends by that signal (this does not return then), a hang-up
  // as the end of input does, with 0.
  int End_Status(int status);

  // Waits for the child to end, passing a stop signal for this program on
  // to it (SIGHUP as SIGHUP, the others as SIGTERM) and killing it when it
  // is still there a second later. True when it was
  // reaped; status is its wait status.
  bool Wait_For_Child(pid_t pid, int* status);

 private:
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
  bool Answers_Queries() override;

  void Set_Up();  // what the run needs before the terminal is first taken

  const int in_fd_;
  int out_fd_;
  int own_out_fd_ = -1;  // the output opened again, non-blocking
  bool input_is_tty_ = false;
  bool handlers_installed_ = false;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_TERMINAL_H_

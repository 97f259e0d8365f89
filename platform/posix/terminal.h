// The real terminal: keys from standard input, the grid rendered to standard
// output. It owns raw mode, the alternate screen and the signal handlers, and
// gives the terminal back in one routine (Restore) that every way out calls.
// Standard input may be a pipe of scripted keys and standard output a file:
// then there is no raw mode, keys are read in order, frames still written.
#ifndef WIRLO_PLATFORM_POSIX_TERMINAL_H_
#define WIRLO_PLATFORM_POSIX_TERMINAL_H_

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/frame_pacer.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/renderer.h"
#include "platform/screen_grid.h"

namespace wirlo {

class LinuxTerminal : public KeySource, public Display {
 public:
  // How long a lone ESC waits for the rest of an escape sequence.
  static constexpr int Escape_Timeout_Ms = 100;

  // There is one terminal per process: the signal handlers act on it.
  LinuxTerminal(int input_fd = 0, int output_fd = 1);
  ~LinuxTerminal() override;  // restores
  LinuxTerminal(const LinuxTerminal&) = delete;
  LinuxTerminal& operator=(const LinuxTerminal&) = delete;

  // Raw mode (when the input is a terminal), the alternate screen, and the
  // handlers of the stop signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT),
  // SIGWINCH, SIGTSTP, SIGCONT and every signal that would end the process
  // at once, which restore the terminal and write out the log first. Call
  // once, before anything is shown.
  void Start();
  // Default colours, cursor shown, main screen back, terminal modes as found.
  // Safe to call more than once; the crash handler does the same.
  void Restore();

  // The stop signal that arrived (SIGINT, SIGTERM, SIGHUP or SIGQUIT), or
  // 0. A terminal whose writes fail with EIO is gone: that counts as SIGHUP.
  int Stop_Signal() const override;

  // Hands the terminal to a child program in its normal mode on the main
  // screen; Resume_After_Child takes it back and repaints it whole.
  void Suspend_For_Child();
  void Resume_After_Child();
  // Waits for the child to end, passing SIGTERM and SIGHUP on to it and
  // killing it when it is still there a second later. True when it was
  // reaped; status is its wait status.
  bool Wait_For_Child(pid_t pid, int* status);

  // KeySource. Read_Key shows nothing: callers Show() the grid first.
  int Read_Key() override;
  void Discard_Typeahead() override;

  // Display.
  void Show(const ScreenGrid& grid) override;
  bool Tick(const ScreenGrid& grid) override;

 private:
  // Writes with poll(), never blocking: a stop signal cuts the frame short,
  // and after one the rest may wait only a moment.
  // False when the bytes did not all go out.
  bool Write_All(const std::string& bytes);
  void Read_Size();
  void Handle_Events();  // resize, resume after Ctrl-Z
  void Repaint();        // the last grid shown, whole
  int Stop_Key();

  int in_fd_, out_fd_;
  int own_out_fd_ = -1;  // the output opened again, non-blocking
  int64_t stop_deadline_ = -1;
  bool input_is_tty_ = false;
  bool started_ = false;
  bool closed_ = false;
  bool input_ended_ = false;
  KeyDecoder decoder_;
  FramePacer frames_;
  int final_key_ = 0;  // Key_End or Key_Stop once returned
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_TERMINAL_H_

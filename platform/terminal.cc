/*
 * Puts the terminal into raw mode, draws grids on it and turns its input into keys. The signal
 * handlers share the global g with the class: they mostly set flags and write a byte to a pipe,
 * which wakes the poll in Read_Key, and Show, Tick and Read_Key act on the flags outside the
 * handlers. Start fills g before it installs the handlers, and Restore gives the terminal and the
 * old handlers back, once. Around a child program, Suspend_For_Child and Resume_After_Child do the
 * same for the terminal alone.
 */
#include "platform/terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace wirlo {

namespace {

// What the signal handlers need, in plain globals: there is one terminal.
struct TerminalSignals {
  volatile sig_atomic_t Stop_Signal = 0;
  volatile sig_atomic_t Resized = 0;
  volatile sig_atomic_t Resumed = 0;
  // Raw mode and the alternate screen are in force; Restore_Now undoes them.
  volatile sig_atomic_t Active = 0;
  volatile sig_atomic_t Child_Running = 0;
  int In_Fd = 0, Out_Fd = 1;
  bool In_Tty = false;
  struct termios Saved, Raw;
  int Wake_Pipe[2] = {-1, -1};  // written by the handlers to end a poll()
  char Close_Bytes[64];
  size_t Close_Length = 0;
  char Open_Bytes[64];
  size_t Open_Length = 0;
};

TerminalSignals g;

const int Stop_Signals[] = {SIGINT, SIGTERM, SIGHUP};
const int Fatal_Signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Holds each signal whose action Start changes, since Restore puts back only these. A signal newly
// handled in Start belongs here too.
const int All_Signals[] = {SIGINT,  SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT,
                           SIGSEGV, SIGABRT, SIGBUS, SIGFPE,   SIGILL,  SIGPIPE};
constexpr int Signal_Count = sizeof(All_Signals) / sizeof(All_Signals[0]);
// Same index as All_Signals.
struct sigaction g_old_actions[Signal_Count];

// Only async-signal-safe calls from here to the handlers' end.
void Write_Raw(const char* bytes, size_t length) {
  while (length > 0) {
    ssize_t n = write(g.Out_Fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<size_t>(n);
  }
}

// The pipe does not block, so a full one makes the write fail; that loses nothing, as the bytes
// already in it wake the poll.
void Wake() {
  if (g.Wake_Pipe[1] >= 0) {
    char b = 1;
    ssize_t ignored = write(g.Wake_Pipe[1], &b, 1);
    (void)ignored;
  }
}

void Restore_Now() {
  if (!g.Active) return;
  // Cleared first, so a handler that interrupts the lines below does not send the close bytes a
  // second time.
  g.Active = 0;
  Write_Raw(g.Close_Bytes, g.Close_Length);
  // TCSADRAIN lets the close bytes go out before the modes change.
  if (g.In_Tty) tcsetattr(g.In_Fd, TCSADRAIN, &g.Saved);
}

void Enter_Now() {
  if (g.In_Tty) tcsetattr(g.In_Fd, TCSADRAIN, &g.Raw);
  Write_Raw(g.Open_Bytes, g.Open_Length);
  g.Active = 1;
}

void On_Stop_Signal(int sig) {
  // The handler may interrupt code between a failed call and its look at errno, so errno is put
  // back at the end.
  int saved_errno = errno;
  // Ctrl-C while the photo viewer runs is meant for the viewer.
  if (!(g.Child_Running && sig == SIGINT) && g.Stop_Signal == 0) g.Stop_Signal = sig;
  Wake();
  errno = saved_errno;
}

void On_Resize(int) {
  int saved_errno = errno;
  g.Resized = 1;
  Wake();
  errno = saved_errno;
}

void On_Continue(int) {
  int saved_errno = errno;
  // Needed after a stop that On_Suspend did not handle, such as SIGSTOP. During On_Suspend, Active
  // is 0 and Enter_Now sets the modes instead.
  if (g.Active && g.In_Tty) tcsetattr(g.In_Fd, TCSADRAIN, &g.Raw);
  g.Resumed = 1;
  Wake();
  errno = saved_errno;
}

void Install(int sig, void (*handler)(int));

// Ctrl-Z: give the terminal back, stop, and take it again when continued.
void On_Suspend(int sig) {
  int saved_errno = errno;
  // While a child has the terminal this is false, and the terminal is not taken from it on
  // continuing.
  bool was_active = g.Active;
  Restore_Now();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  // SIGTSTP is blocked while its own handler runs; without this the raise would stay pending and
  // the process would not stop here.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);
  // Continued.
  Install(SIGTSTP, On_Suspend);
  if (was_active) Enter_Now();
  g.Resumed = 1;
  Wake();
  errno = saved_errno;
}

void On_Fatal_Signal(int sig) {
  Restore_Now();
  // The raised signal waits until this handler returns, then ends the process by its default
  // action, so the parent sees the real cause.
  signal(sig, SIG_DFL);
  raise(sig);
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a signal ends poll() and read()
  sigaction(sig, &sa, nullptr);
}

// The bytes are rendered ahead into plain arrays because a handler may not allocate; 64 is the
// size of both arrays.
void Set_Bytes(const std::string& from, char* to, size_t& length) {
  length = from.size() < 64 ? from.size() : 64;
  std::memcpy(to, from.data(), length);
}

int64_t Now_Ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

LinuxTerminal::LinuxTerminal(int input_fd, int output_fd) : in_fd_(input_fd), out_fd_(output_fd) {
  target_.Colours = Colour_Mode_From_Env(getenv("COLORTERM"));
}

LinuxTerminal::~LinuxTerminal() { Restore(); }

void LinuxTerminal::Start() {
  // started_ stays true after Restore, so a terminal object runs once.
  if (started_) return;
  started_ = true;
  g.In_Fd = in_fd_;
  g.Out_Fd = out_fd_;
  g.Stop_Signal = 0;
  g.Resized = 0;
  g.Resumed = 0;
  Set_Bytes(Render_Close(), g.Close_Bytes, g.Close_Length);
  Set_Bytes(Render_Open(), g.Open_Bytes, g.Open_Length);
  input_is_tty_ = isatty(in_fd_) && tcgetattr(in_fd_, &g.Saved) == 0;
  g.In_Tty = input_is_tty_;
  if (input_is_tty_) {
    g.Raw = g.Saved;
    // Keys one at a time without echo; ISIG stays, so Ctrl-C and Ctrl-Z signal.
    g.Raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    g.Raw.c_lflag |= ISIG;
    // Enter now arrives as a carriage return, and Ctrl-S and Ctrl-Q arrive as keys instead of
    // pausing output.
    g.Raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    g.Raw.c_cc[VMIN] = 1;
    g.Raw.c_cc[VTIME] = 0;
  }
  // O_NONBLOCK keeps a handler from hanging on a full pipe and lets the drain loop in Read_Key
  // end; O_CLOEXEC keeps the pipe out of child programs.
  if (g.Wake_Pipe[0] < 0 && pipe2(g.Wake_Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
    g.Wake_Pipe[0] = g.Wake_Pipe[1] = -1;

  // Saved before the first Install, or Restore would bring back our own handlers.
  for (int i = 0; i < Signal_Count; ++i) sigaction(All_Signals[i], nullptr, &g_old_actions[i]);
  for (int sig : Stop_Signals) Install(sig, On_Stop_Signal);
  for (int sig : Fatal_Signals) Install(sig, On_Fatal_Signal);
  Install(SIGWINCH, On_Resize);
  Install(SIGCONT, On_Continue);
  Install(SIGTSTP, On_Suspend);
  // A closed output must not kill the program before the log is closed.
  signal(SIGPIPE, SIG_IGN);

  Read_Size();
  Enter_Now();
}

void LinuxTerminal::Restore() {
  if (!started_ || closed_) return;
  closed_ = true;
  Restore_Now();
  g.Child_Running = 0;
  for (int i = 0; i < Signal_Count; ++i) sigaction(All_Signals[i], &g_old_actions[i], nullptr);
}

int LinuxTerminal::Stop_Signal() const { return g.Stop_Signal; }

void LinuxTerminal::Suspend_For_Child() {
  if (!started_ || closed_) return;
  g.Child_Running = 1;
  Restore_Now();
}

void LinuxTerminal::Resume_After_Child() {
  if (!started_ || closed_) return;
  g.Child_Running = 0;
  Enter_Now();
  Read_Size();
  // The child may have drawn anything, so the next frame must not build on the grid shown before.
  shown_.reset();
  showing_notice_ = false;
  Repaint();
}

void LinuxTerminal::Write_All(const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = write(out_fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      struct pollfd pfd = {out_fd_, POLLOUT, 0};
      poll(&pfd, 1, 1000);
      continue;
    }
    if (n <= 0) return;  // the terminal is gone; nothing can be shown
    p += n;
    left -= static_cast<size_t>(n);
  }
}

void LinuxTerminal::Read_Size() {
  struct winsize ws;
  // Only the output's size matters: frames written to a file always fit.
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    target_.Columns = ws.ws_col;
    target_.Rows = ws.ws_row;
  } else {
    target_.Columns = target_.Rows = 0;
  }
}

void LinuxTerminal::Handle_Events() {
  if (g.Resized || g.Resumed) {
    // Cleared before the size is read: a resize that comes during the read sets the flag again and
    // is not lost.
    g.Resized = 0;
    g.Resumed = 0;
    Read_Size();
    shown_.reset();
    showing_notice_ = false;
  }
}

void LinuxTerminal::Repaint() {
  if (have_last_) {
    ScreenGrid grid = last_;
    Show(grid);
  }
}

void LinuxTerminal::Show(const ScreenGrid& grid) {
  Handle_Events();
  // Kept even when nothing can be drawn now, so Repaint later has the newest grid.
  if (&grid != &last_) last_ = grid;
  have_last_ = true;
  last_render_ms_ = Now_Ms();
  if (!g.Active) return;  // not started, given to a child, or restored
  if (target_.Too_Small_For(grid)) {
    // Written once, not for each frame, until the size is read again or a grid fits.
    if (!showing_notice_) Write_All(Render_Too_Small(grid, target_));
    showing_notice_ = true;
    shown_.reset();
    return;
  }
  showing_notice_ = false;
  Write_All(Render_Frame(shown_.get(), grid, target_));
  if (shown_)
    *shown_ = grid;
  else
    shown_.reset(new ScreenGrid(grid));
}

// Only each 64th call reads the clock, and a frame goes out when 33 ms have passed, about 30 a
// second at most. The stop signal is reported on every call.
bool LinuxTerminal::Tick(const ScreenGrid& grid) {
  // Reading the clock on every call would cost more than the work it paces.
  if ((++tick_count_ & 63) == 0 && Now_Ms() - last_render_ms_ >= 33) Show(grid);
  return g.Stop_Signal != 0;
}

int LinuxTerminal::Stop_Key() {
  final_key_ = Key_Stop;
  return Key_Stop;
}

int LinuxTerminal::Read_Key() {
  // Once the input has ended or a stop came, each later call gives the same key without waiting.
  if (final_key_ != 0) return final_key_;
  for (;;) {
    if (g.Stop_Signal) return Stop_Key();
    if (g.Resized || g.Resumed) {
      Handle_Events();
      Repaint();
    }
    // One read may bring several keys; they are handed out one per call before the next wait.
    int key = decoder_.Next_Key(input_ended_);
    if (key != Key_None) return key;
    if (input_ended_) {
      final_key_ = Key_End;
      return Key_End;
    }
    // A signal that comes after the checks above but before poll has left a byte in the pipe, so
    // poll returns at once.
    struct pollfd fds[2] = {{in_fd_, POLLIN, 0}, {g.Wake_Pipe[0], POLLIN, 0}};
    int timeout = decoder_.Has_Pending() ? Escape_Timeout_Ms : -1;
    int ready = poll(fds, g.Wake_Pipe[0] >= 0 ? 2 : 1, timeout);
    if (ready < 0) {
      if (errno != EINTR) input_ended_ = true;
      continue;
    }
    if (ready == 0) {
      // Nothing followed within Escape_Timeout_Ms, so the pending bytes are taken as complete: a
      // lone ESC is a key, not the start of a sequence.
      key = decoder_.Next_Key(true);
      if (key != Key_None) return key;
      continue;
    }
    if (g.Wake_Pipe[0] >= 0 && (fds[1].revents & POLLIN)) {
      char drain[64];
      // Emptied fully, or the next poll would return at once for an old signal.
      while (read(g.Wake_Pipe[0], drain, sizeof drain) > 0) {
      }
    }
    // A hang-up or error also goes to read, whose 0 or errno then decides whether the input has
    // ended.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
      char bytes[512];
      ssize_t n = read(in_fd_, bytes, sizeof bytes);
      if (n > 0) {
        decoder_.Feed(std::string_view(bytes, static_cast<size_t>(n)));
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        input_ended_ = true;  // end of the pipe, or the terminal hung up
      }
    }
  }
}

void LinuxTerminal::Discard_Typeahead() {
  // Keys from a pipe or file are a script: none is dropped.
  if (!input_is_tty_) return;
  // Typed keys can wait in two places, the system's queue and the decoder; both are emptied.
  tcflush(in_fd_, TCIFLUSH);
  decoder_.Discard();
}

}  // namespace wirlo

#include "platform/posix/terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/log_file.h"
#include "platform/native_terminal.h"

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
  volatile pid_t Child_Pid = 0;
  // Part of a frame is written: its end may be inside an escape sequence.
  volatile sig_atomic_t Mid_Frame = 0;
  // Writes failed with EIO: the terminal is gone.
  volatile sig_atomic_t Output_Gone = 0;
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

// How long the closing bytes may wait for a terminal that does not read.
constexpr int Close_Wait_Ms = 250;

// Ctrl-\ counts as Ctrl-C. Their handler only notes the first that came.
// It stays after the terminal is given back, and End_Status holds them from
// then to the process's end, so that one coming while the program shuts
// down changes nothing: the first cause decides how it ends.
const int Stop_Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Signals that would end the process at once: the crash signals and every
// other one whose default action is to terminate. SIGXFSZ is not among
// them: it is ignored, so that a write over the file-size limit fails with
// EFBIG as a full disk does.
const int Fatal_Signals[] = {
    SIGSEGV,   SIGABRT, SIGBUS,  SIGFPE,    SIGILL,  SIGSYS,  SIGTRAP,
    SIGUSR1,   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
// Where the system has them: the BSDs lack SIGPOLL, SIGPWR and SIGSTKFLT
// are Linux's.
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// The actions the handlers replaced, put back when the terminal object goes.
struct sigaction g_old_actions[NSIG];
bool g_saved[NSIG];

// A stack for the crash handlers, so even a stack overflow is caught.
alignas(16) char g_alternate_stack[64 * 1024];

// Only async-signal-safe calls from here to the handlers' end.
int64_t Monotonic_Ms() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Drain_Wake() {
  char drain[64];
  while (read(g.Wake_Pipe[0], drain, sizeof drain) > 0) {
  }
}

// Writes to the terminal, waiting for it while it does not read, until the
// deadline (-1: no deadline) or, when stop_wait, until a stop signal. True
// when all was written.
bool Write_Out(const char* bytes, size_t length, int64_t deadline, bool stop_wait) {
  bool blocked_again = false;
  while (length > 0) {
    if (g.Output_Gone) return false;
    if (stop_wait && g.Stop_Signal) return false;
    ssize_t n = write(g.Out_Fd, bytes, length);
    if (n > 0) {
      bytes += n;
      length -= static_cast<size_t>(n);
      blocked_again = false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      int timeout = -1;
      if (deadline >= 0) {
        int64_t left = deadline - Monotonic_Ms();
        if (left <= 0) return false;
        timeout = static_cast<int>(left);
      }
      // A stopped terminal (Ctrl-S) says it can take more and then does
      // not: after such a refusal only the wake-up pipe is watched a while.
      if (blocked_again && (timeout < 0 || timeout > 20)) timeout = 20;
      struct pollfd fds[2] = {{g.Out_Fd, static_cast<short>(blocked_again ? 0 : POLLOUT), 0},
                              {g.Wake_Pipe[0], POLLIN, 0}};
      int ready = poll(fds, g.Wake_Pipe[0] >= 0 ? 2 : 1, timeout);
      if (ready > 0 && g.Wake_Pipe[0] >= 0 && (fds[1].revents & POLLIN)) Drain_Wake();
      blocked_again = ready > 0 && (fds[0].revents & POLLOUT);
      continue;
    }
    // EIO: the terminal is gone although no SIGHUP came; taken as one.
    if (n < 0 && errno == EIO) {
      g.Output_Gone = 1;
      if (g.Stop_Signal == 0) g.Stop_Signal = SIGHUP;
    }
    return false;
  }
  return true;
}

void Wake() {
  if (g.Wake_Pipe[1] >= 0) {
    char b = 1;
    ssize_t ignored = write(g.Wake_Pipe[1], &b, 1);
    (void)ignored;
  }
}

// Gives the terminal back: the closing bytes (after a CAN that ends any
// escape sequence a cut frame left open), then the modes as found. The modes
// are set at once (TCSANOW): waiting for the output to drain could wait
// for ever.
void Restore_Now() {
  if (!g.Active) return;
  g.Active = 0;
  int64_t deadline = Monotonic_Ms() + Close_Wait_Ms;
  if (g.Mid_Frame) Write_Out("\x18", 1, deadline, false);
  g.Mid_Frame = 0;
  Write_Out(g.Close_Bytes, g.Close_Length, deadline, false);
  if (g.In_Tty) tcsetattr(g.In_Fd, TCSANOW, &g.Saved);
}

void Enter_Now() {
  if (g.In_Tty) tcsetattr(g.In_Fd, TCSANOW, &g.Raw);
  Write_Out(g.Open_Bytes, g.Open_Length, Monotonic_Ms() + Close_Wait_Ms, false);
  g.Active = 1;
}

// A Ctrl-C or Ctrl-\ that a process sent to this program (kill, sigqueue),
// not one the terminal sent to its foreground group, which the kernel
// sends.
bool Sent_By_A_Process(const siginfo_t* info) {
  if (info == nullptr) return false;
#ifdef SI_TKILL
  if (info->si_code == SI_TKILL) return true;
#endif
  return info->si_code == SI_USER || info->si_code == SI_QUEUE;
}

void On_Stop_Signal(int sig, siginfo_t* info, void*) {
  int saved_errno = errno;
  // While the photo viewer runs, the terminal's Ctrl-C and Ctrl-\ are the
  // viewer's: it has them too, as one of the terminal's foreground group.
  bool keyboard = sig == SIGINT || sig == SIGQUIT;
  bool viewers = g.Child_Running && keyboard && !Sent_By_A_Process(info);
  if (!viewers && g.Stop_Signal == 0) g.Stop_Signal = sig;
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
  if (g.Active && g.In_Tty) tcsetattr(g.In_Fd, TCSANOW, &g.Raw);
  g.Resumed = 1;
  Wake();
  errno = saved_errno;
}

struct sigaction Action(void (*handler)(int), int flags = 0) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;  // no SA_RESTART: a signal ends poll() and read()
  return sa;
}

// Installs the action; the first time for a signal, the action it replaces
// is kept, by the same call.
void Install(int sig, const struct sigaction& sa) {
  if (sig <= 0 || sig >= NSIG) return;
  if (g_saved[sig]) {
    sigaction(sig, &sa, nullptr);
    return;
  }
  g_saved[sig] = sigaction(sig, &sa, &g_old_actions[sig]) == 0;
}

// Ctrl-Z: give the terminal back, stop, and take it again when continued.
void On_Suspend(int sig) {
  int saved_errno = errno;
  bool was_active = g.Active;
  Restore_Now();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);
  // Continued.
  Install(SIGTSTP, Action(On_Suspend));
  if (was_active) Enter_Now();
  g.Resumed = 1;
  Wake();
  errno = saved_errno;
}

// The process ends by this signal: the viewer goes with it, the terminal is
// given back and the log's buffered lines written, then the signal is
// raised again with its default action. Nothing here allocates.
void On_Fatal_Signal(int sig) {
  if (g.Child_Pid > 0) {
    kill(g.Child_Pid, SIGKILL);
    g.Active = 1;  // the viewer may have left any modes: ours are set again
  }
  Restore_Now();
  Write_Out_Log_After_Crash();
  const struct sigaction dfl = Action(SIG_DFL);
  sigaction(sig, &dfl, nullptr);
  // Delivered when the handler returns; a fault comes again at once.
  raise(sig);
}

void Set_Bytes(const std::string& from, char* to, size_t& length) {
  length = from.size() < 64 ? from.size() : 64;
  std::memcpy(to, from.data(), length);
}

// Every signal that would end the process, the real-time ones too where
// the system has them.
template <typename Act>
void Each_Fatal_Signal(Act act) {
  for (int sig : Fatal_Signals) act(sig);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) act(sig);
#endif
}

void Install_Handlers() {
  struct sigaction stop = Action(SIG_DFL, SA_SIGINFO);
  stop.sa_sigaction = On_Stop_Signal;
  for (int sig : Stop_Signals) Install(sig, stop);
  const struct sigaction fatal = Action(On_Fatal_Signal, SA_ONSTACK);
  Each_Fatal_Signal([&](int sig) { Install(sig, fatal); });
  Install(SIGWINCH, Action(On_Resize));
  Install(SIGCONT, Action(On_Continue));
  Install(SIGTSTP, Action(On_Suspend));
  // A closed output must not kill the program before the log is closed.
  Install(SIGPIPE, Action(SIG_IGN));
  Install(SIGXFSZ, Action(SIG_IGN));
}

// Puts back the actions the handlers replaced. A fatal signal whose action
// was the default keeps the handler: with the terminal given back it does
// what the default does, and the call is saved.
void Put_Back_Actions() {
  bool keep[NSIG] = {};
  Each_Fatal_Signal([&](int sig) {
    if (sig > 0 && sig < NSIG && g_saved[sig] && g_old_actions[sig].sa_handler == SIG_DFL &&
        !(g_old_actions[sig].sa_flags & SA_SIGINFO))
      keep[sig] = true;
  });
  for (int sig = 1; sig < NSIG; ++sig) {
    if (g_saved[sig] && !keep[sig]) sigaction(sig, &g_old_actions[sig], nullptr);
    g_saved[sig] = false;
  }
}

// A description of the output of our own, made non-blocking, so that a
// terminal that stops reading never holds the program in write(); -1 for
// a regular file, which keeps its own with its offset, or when none opens.
int Open_Own_Output(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISREG(st.st_mode)) return -1;
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
  int own = -1;
#ifdef __linux__
  // Linux opens any descriptor again through /proc: a terminal, a pipe.
  char path[40];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  own = open(path, flags);
#endif
  // Elsewhere, or without /proc, a terminal by its name; a pipe keeps the
  // shared, blocking description.
  if (own < 0 && isatty(fd)) {
    const char* name = ttyname(fd);
    if (name != nullptr) own = open(name, flags);
  }
  return own;
}

// Keys one at a time without echo, CR and LF as typed and no flow control.
// With keyboard signals, Ctrl-C, Ctrl-\ and Ctrl-Z signal; without, they are
// keys as any other, and so is a break.
struct termios Raw_Mode(const struct termios& found, bool keyboard_signals) {
  struct termios raw = found;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | INPCK | ISTRIP);
  if (keyboard_signals) {
    raw.c_lflag |= ISIG;
  } else {
    raw.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT);
  }
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void Make_Wake_Pipe() {
  if (g.Wake_Pipe[0] >= 0) return;
  if (pipe(g.Wake_Pipe) != 0) {
    g.Wake_Pipe[0] = g.Wake_Pipe[1] = -1;
    return;
  }
  for (int fd : g.Wake_Pipe) {
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
}

}  // namespace

PosixTerminal::PosixTerminal(int input_fd, int output_fd, const TerminalStyle& style)
    : TerminalSession(*this, style, Colour_Mode_From_Env(getenv("COLORTERM"), getenv("NO_COLOR"))),
      in_fd_(input_fd),
      out_fd_(output_fd) {}

PosixTerminal::~PosixTerminal() {
  Restore();
  if (handlers_installed_) Put_Back_Actions();
  if (own_out_fd_ >= 0) close(own_out_fd_);
}

void PosixTerminal::Set_Up() {
  own_out_fd_ = Open_Own_Output(out_fd_);
  if (own_out_fd_ >= 0) out_fd_ = own_out_fd_;
  g.In_Fd = in_fd_;
  g.Out_Fd = out_fd_;
  g.Stop_Signal = 0;
  g.Resized = 0;
  g.Resumed = 0;
  g.Output_Gone = 0;
  g.Mid_Frame = 0;
  Set_Bytes(Style().Close_Bytes, g.Close_Bytes, g.Close_Length);
  Set_Bytes(Style().Open_Bytes, g.Open_Bytes, g.Open_Length);
  input_is_tty_ = isatty(in_fd_) && tcgetattr(in_fd_, &g.Saved) == 0;
  g.In_Tty = input_is_tty_;
  if (input_is_tty_) g.Raw = Raw_Mode(g.Saved, Style().Keyboard_Signals);
  Make_Wake_Pipe();

  // One already in place (a sanitizer's) is kept.
  stack_t alternate;
  if (sigaltstack(nullptr, &alternate) == 0 && (alternate.ss_flags & SS_DISABLE)) {
    std::memset(&alternate, 0, sizeof alternate);
    alternate.ss_sp = g_alternate_stack;
    alternate.ss_size = sizeof g_alternate_stack;
    sigaltstack(&alternate, nullptr);
  }

  Install_Handlers();
  handlers_installed_ = true;
}

bool PosixTerminal::Enter_Terminal(Handover from) {
  if (from == Handover::Run) Set_Up();
  g.Child_Running = 0;
  Enter_Now();
  return true;
}

void PosixTerminal::Leave_Terminal(Handover to) {
  if (to == Handover::Child) {
    g.Child_Running = 1;  // first: a Ctrl-C from now on is the child's
    Restore_Now();
    return;
  }
  Restore_Now();
  g.Child_Running = 0;
  // The handlers stay until this object goes: a stop signal is still only
  // noted, the others do as their defaults do.
}

int PosixTerminal::Pending_Stop() const { return g.Stop_Signal; }

int PosixTerminal::End_Status(int status) {
  // Held from here to the end: a stop signal that comes now is never
  // delivered, and the process leaves as its first cause says.
  sigset_t stops;
  sigemptyset(&stops);
  for (int sig : Stop_Signals) sigaddset(&stops, sig);
  sigprocmask(SIG_BLOCK, &stops, nullptr);
  int sig = status > 128 ? status - 128 : 0;
  if (sig == SIGHUP) return 0;
  if (sig == 0 || !sigismember(&stops, sig)) return status;
  // Ended as that signal ends a process, once the terminal is back and the
  // log closed.
  signal(sig, SIG_DFL);
  raise(sig);
  sigset_t first;
  sigemptyset(&first);
  sigaddset(&first, sig);
  sigprocmask(SIG_UNBLOCK, &first, nullptr);
  return status;
}

bool PosixTerminal::Wait_For_Child(pid_t pid, int* status) {
  g.Child_Pid = pid;
  // The child's end is seen through a pidfd where the kernel has them
  // (Linux), else by looking every 50 ms.
  int pidfd = -1;
#if defined(__linux__) && defined(SYS_pidfd_open)
  pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#endif
  bool reaped = false;
  int passed_on = 0;
  int64_t kill_at = 0;
  for (;;) {
    pid_t waited = waitpid(pid, status, WNOHANG);
    if (waited == pid) {
      reaped = true;
      break;
    }
    if (waited < 0 && errno != EINTR) break;
    // A stop for the program is passed on, a hang-up as such and the rest
    // as SIGTERM (a Ctrl-C sent by a process, which a viewer may take for
    // a key); a viewer that outlives it by a second is killed. The
    // terminal's own Ctrl-C reaches the viewer from the keyboard.
    int sig = g.Stop_Signal;
    if (passed_on == 0 && sig != 0) {
      passed_on = sig == SIGHUP ? SIGHUP : SIGTERM;
      kill(pid, passed_on);
      kill_at = Monotonic_Ms() + 1000;
    }
    int timeout = pidfd >= 0 ? -1 : 50;
    if (passed_on != 0) {
      int64_t left = kill_at - Monotonic_Ms();
      if (left <= 0) {
        kill(pid, SIGKILL);
        while ((waited = waitpid(pid, status, 0)) < 0 && errno == EINTR) {
        }
        reaped = waited == pid;
        break;
      }
      if (timeout < 0 || timeout > left) timeout = static_cast<int>(left);
    }
    struct pollfd fds[2] = {{g.Wake_Pipe[0], POLLIN, 0}, {pidfd, POLLIN, 0}};
    int ready = poll(fds, 2, timeout);
    if (ready > 0 && (fds[0].revents & POLLIN)) Drain_Wake();
  }
  if (pidfd >= 0) close(pidfd);
  g.Child_Pid = 0;
  return reaped;
}

bool PosixTerminal::Write_Bytes(const std::string& bytes, int wait_ms) {
  const int64_t deadline = wait_ms < 0 ? -1 : Monotonic_Ms() + wait_ms;
  const bool stop_cuts = wait_ms < 0;
  // A cut frame may have left an escape sequence open: CAN ends it.
  if (g.Mid_Frame && !Write_Out("\x18", 1, deadline, stop_cuts)) return false;
  g.Mid_Frame = 1;
  if (!Write_Out(bytes.data(), bytes.size(), deadline, stop_cuts)) return false;
  g.Mid_Frame = 0;
  return true;
}

InputWait PosixTerminal::Wait_Input(int timeout_ms, bool one, std::string& bytes,
                                    std::deque<int>&) {
  struct pollfd fds[2] = {{in_fd_, POLLIN, 0}, {g.Wake_Pipe[0], POLLIN, 0}};
  int ready = poll(fds, g.Wake_Pipe[0] >= 0 ? 2 : 1, timeout_ms);
  if (ready < 0) return errno == EINTR ? InputWait::Woken : InputWait::Ended;
  if (ready == 0) return InputWait::Timed_Out;
  if (g.Wake_Pipe[0] >= 0 && (fds[1].revents & POLLIN)) Drain_Wake();
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
    char buffer[512];
    ssize_t n = read(in_fd_, buffer, one ? 1 : sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      return InputWait::Ended;  // end of the pipe, or the terminal hung up
    }
  }
  return InputWait::Woken;
}

bool PosixTerminal::Take_Resize() {
  if (!g.Resized && !g.Resumed) return false;
  g.Resized = 0;
  g.Resumed = 0;
  return true;
}

WindowSize PosixTerminal::Window() {
  WindowSize size;
  struct winsize ws;
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    size.Columns = ws.ws_col;
    size.Rows = ws.ws_row;
    if (ws.ws_xpixel >= ws.ws_col && ws.ws_ypixel >= ws.ws_row) {
      size.Cell_Width = ws.ws_xpixel / ws.ws_col;
      size.Cell_Height = ws.ws_ypixel / ws.ws_row;
    }
  }
  return size;
}

bool PosixTerminal::Drop_Typeahead() {
  if (!input_is_tty_) return false;
  tcflush(in_fd_, TCIFLUSH);
  return true;
}

bool PosixTerminal::Answers_Queries() { return input_is_tty_ && isatty(out_fd_); }

std::unique_ptr<TerminalSession> Native_Terminal(const TerminalStyle& style) {
  return std::unique_ptr<TerminalSession>(new PosixTerminal(0, 1, style));
}

}  // namespace wirlo

/*
 * Forks a program onto a pseudo-terminal and plays its output into a libvterm screen, which the
 * row, colour and cursor queries then read. Pump is the one place that reads output: it adds the
 * bytes to raw_ and to the emulator together, and the waits call it, so the screen is only as
 * fresh as the last Pump. Start has to come first, because it creates the emulator that the
 * queries use without a check. A master_ of -1 means there is no terminal to talk to, and reaped_
 * means the exit status has been collected, after which the pid is no longer signalled.
 */
#include "tests/e2e/pty_session.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <cstring>

#include "platform/cp437.h"

namespace wirlo {

namespace {

// The steady clock keeps a change of the system time from stretching or cutting short a timeout.
int64_t Now_Ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// DOS colour of an ANSI palette index (ANSI 4 is DOS 1, blue).
const int Dos_Of_Ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The index is the DOS colour number, and Colour_At looks for an exact match. Entry 6 is brown
// with half the green (AA 55 00), so a plain AA AA 00 matches nothing.
const uint8_t Vga_Palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

}  // namespace

std::string Wirlo_Binary() { return WIRLO_BINARY; }

std::vector<std::string> Default_Environment() {
  std::vector<std::string> env = {"TERM=xterm-256color", "LANG=C.UTF-8"};
  const char* path = getenv("PATH");
  env.push_back(std::string("PATH=") + (path ? path : "/usr/bin:/bin"));
  if (const char* home = getenv("HOME")) env.push_back(std::string("HOME=") + home);
  return env;
}

PtySession::PtySession() = default;

PtySession::~PtySession() {
  // A reaped pid may already belong to another process, hence the check. SIGKILL cannot be caught,
  // so the blocking wait ends; it is retried only when a signal interrupts it.
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    int status;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0) close(master_);
  if (vt_) vterm_free(vt_);
}

// libvterm calls this while it takes in bytes, so both flags change inside Pump. The two
// properties handled are booleans, which makes reading v->boolean valid; the 1 reports the
// property as accepted.
int PtySession::On_Term_Prop(int prop, void* value, void* user) {
  PtySession* self = static_cast<PtySession*>(user);
  VTermValue* v = static_cast<VTermValue*>(value);
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible_ = v->boolean;
  if (prop == VTERM_PROP_ALTSCREEN) self->alternate_screen_ = v->boolean;
  return 1;
}

bool PtySession::Start(const PtyOptions& options) {
  rows_ = options.rows;
  columns_ = options.columns;
  vt_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  // Without this libvterm has no second buffer and refuses the switch to the alternate screen.
  vterm_screen_enable_altscreen(screen_, 1);
  // libvterm keeps the pointer, not a copy, so the table must outlive Start. All sessions share
  // it, and the user pointer tells them apart.
  static VTermScreenCallbacks callbacks;
  callbacks.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
    return On_Term_Prop(prop, val, user);
  };
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_reset(screen_, 1);

  std::vector<std::string> env =
      options.environment.empty() ? Default_Environment() : options.environment;
  // These arrays only borrow the characters of options.argv and env, which stay alive until
  // execve. They are built before the fork, so the child has nothing to allocate.
  std::vector<char*> argv, envp;
  for (const std::string& a : options.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  if (options.argv.empty()) {
    error_ = "no program given";
    return false;
  }

  struct winsize ws;
  std::memset(&ws, 0, sizeof ws);
  ws.ws_row = static_cast<unsigned short>(rows_);
  ws.ws_col = static_cast<unsigned short>(columns_);
  // The size goes in with the fork, so the program finds the right rows and columns at its very
  // first query. The child returns from here with the slave side as its standard input, output and
  // error.
  pid_ = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ < 0) {
    error_ = std::string("forkpty: ") + std::strerror(errno);
    master_ = -1;
    return false;
  }
  // The child leaves through _exit on failure, so that exit handlers and buffered output copied
  // from the test process do not run a second time.
  if (pid_ == 0) {
    if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0)
      _exit(127);
    // The test binary's signal dispositions are not the program's.
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    // A mask of blocked signals survives execve too, and could keep SIGWINCH or SIGHUP from the
    // program.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (options.file_size_limit > 0) {
      struct rlimit limit;
      // Lowering the hard limit along with the soft one keeps an unprivileged program from raising
      // it again.
      limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(options.file_size_limit);
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Pump reads until EAGAIN and would hang on a blocking descriptor. Close-on-exec keeps programs
  // started later from holding this master open, which would stop Hang_Up from ending the
  // terminal.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  return true;
}

// A write may take only part of the bytes, so the loop goes on from where it stopped. An error
// other than EINTR or EAGAIN drops the rest silently.
void PtySession::Send(const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0 && master_ >= 0) {
    ssize_t n = write(master_, p, left);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      Pump(10);  // the program may be waiting for its output to be read
      continue;
    }
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// The timeout covers only the wait for the first bytes; after that everything available is drained
// without waiting. An interrupted poll also returns early, so callers needing a full wait loop by
// their own clock.
void PtySession::Pump(int timeout_ms) {
  if (master_ < 0) return;
  struct pollfd pfd = {master_, POLLIN, 0};
  if (poll(&pfd, 1, timeout_ms) <= 0) return;
  char buf[8192];
  for (;;) {
    ssize_t n = read(master_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // EAGAIN: all read; EIO: the program has gone
    raw_.append(buf, static_cast<size_t>(n));
    vterm_input_write(vt_, buf, static_cast<size_t>(n));
  }
}

bool PtySession::Wait_Until(const std::function<bool()>& condition, int timeout_ms) {
  // The condition is tested at least once, even with a timeout of 0. Waiting in slices of at most
  // 20 ms lets it notice changes that bring no output: with 50 ms left it waits up to 20, with 7
  // left up to 7.
  int64_t end = Now_Ms() + timeout_ms;
  for (;;) {
    Pump(0);
    if (condition()) return true;
    int64_t left = end - Now_Ms();
    if (left <= 0) return false;
    Pump(static_cast<int>(left < 20 ? left : 20));
  }
}

bool PtySession::Wait_For_Text(const std::string& text, int timeout_ms) {
  // Screen_Text trims each row and ends it with a line feed, so text that wraps onto the next row
  // is not found, nor are blanks at a row's end.
  return Wait_Until([&] { return Screen_Text().find(text) != std::string::npos; }, timeout_ms);
}

void PtySession::Wait_Quiet(int quiet_ms, int timeout_ms) {
  int64_t end = Now_Ms() + timeout_ms;
  size_t seen = raw_.size();
  int64_t last_change = Now_Ms();
  // raw_ only grows, so a new size means new output and restarts the silence. With quiet_ms 200,
  // output at 150 ms puts the return off to about 350 ms. The caller is not told when the timeout
  // ended the wait.
  while (Now_Ms() < end) {
    Pump(10);
    if (raw_.size() != seen) {
      seen = raw_.size();
      last_change = Now_Ms();
    } else if (Now_Ms() - last_change >= quiet_ms) {
      return;
    }
  }
}

std::string PtySession::Row(int row) const {
  std::string out;
  for (int column = 1; column <= columns_; ++column) {
    VTermScreenCell cell;
    VTermPos pos = {row - 1, column - 1};
    // A cell never written holds 0 and becomes a space, which keeps later columns in place. A row
    // outside the screen comes back as all spaces.
    if (!vterm_screen_get_cell(screen_, pos, &cell) || cell.chars[0] == 0) {
      out.push_back(' ');
      continue;
    }
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
      Append_Utf8(cell.chars[i], out);
  }
  return out;
}

std::string PtySession::Row_Trimmed(int row) const {
  std::string out = Row(row);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string PtySession::Screen_Text() const {
  std::string out;
  for (int row = 1; row <= rows_; ++row) {
    out += Row_Trimmed(row);
    out += '\n';
  }
  return out;
}

int PtySession::Colour_At(int row, int column, bool foreground) const {
  VTermScreenCell cell;
  VTermPos pos = {row - 1, column - 1};
  if (!vterm_screen_get_cell(screen_, pos, &cell)) return -1;
  VTermColor c = foreground ? cell.fg : cell.bg;
  // The default test comes first because a default colour also carries an ordinary colour value,
  // which the tests below would take for a chosen one.
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return 16;
  if (VTERM_COLOR_IS_INDEXED(&c)) {
    int i = c.indexed.idx;
    // The low three bits pick the hue and 8 adds brightness: index 12 gives Dos_Of_Ansi[4] = 1,
    // plus 8 is 9, bright blue.
    if (i < 16) return Dos_Of_Ansi[i & 7] + (i >= 8 ? 8 : 0);
    return -1;
  }
  for (int d = 0; d < 16; ++d)
    if (c.rgb.red == Vga_Palette[d][0] && c.rgb.green == Vga_Palette[d][1] &&
        c.rgb.blue == Vga_Palette[d][2])
      return d;
  return -1;
}

int PtySession::Foreground(int row, int column) const { return Colour_At(row, column, true); }
int PtySession::Background(int row, int column) const { return Colour_At(row, column, false); }

int PtySession::Cursor_Row() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

int PtySession::Cursor_Column() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

// The master shares the slave's settings on Linux, so this sees what the program set.
bool PtySession::Modes(struct termios* modes) const {
  return master_ >= 0 && tcgetattr(master_, modes) == 0;
}

bool PtySession::Cooked_Mode() const {
  struct termios t;
  return Modes(&t) && (t.c_lflag & ICANON) && (t.c_lflag & ECHO);
}

// Row and Screen_Text loop over rows_ and columns_, so these have to change together with the
// emulator's size. Note the order: columns first here, rows first in vterm_set_size.
void PtySession::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  vterm_set_size(vt_, rows, columns);
  struct winsize ws;
  std::memset(&ws, 0, sizeof ws);
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(columns);
  if (master_ >= 0) ioctl(master_, TIOCSWINSZ, &ws);  // the kernel sends SIGWINCH
}

void PtySession::Kill(int sig) {
  if (pid_ > 0 && !reaped_) kill(pid_, sig);
}

void PtySession::Hang_Up() {
  if (master_ >= 0) close(master_);
  // With -1 in place Pump and Send return at once and the destructor does not close twice. The
  // emulator stays, so the last screen can still be read.
  master_ = -1;
}

bool PtySession::Hold_Output(bool held) {
  if (master_ < 0) return false;
  const char* name = ptsname(master_);
  if (name == nullptr) return false;
  // The stop must act on the slave side, where the program writes. O_NOCTTY keeps the test process
  // from taking this terminal as its own.
  int slave = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (slave < 0) return false;
  bool done = tcflow(slave, held ? TCOOFF : TCOON) == 0;
  close(slave);
  return done;
}

bool PtySession::Has_Ended() {
  if (reaped_) return true;
  siginfo_t info;
  // With WNOHANG waitid also returns 0 when nothing has ended, so only a filled-in si_pid tells
  // the two apart. WNOWAIT leaves the status for Wait_Exit to collect.
  info.si_pid = 0;
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid_;
}

PtyExit PtySession::Wait_Exit(int timeout_ms) { return Wait_Exit_Reading(timeout_ms, true); }

PtyExit PtySession::Wait_Exit_Unread(int timeout_ms) {
  return Wait_Exit_Reading(timeout_ms, false);
}

PtyExit PtySession::Wait_Exit_Reading(int timeout_ms, bool read) {
  // A second call returns the stored result, since the status can be collected only once.
  if (reaped_) return exit_;
  int64_t end = Now_Ms() + timeout_ms;
  for (;;) {
    if (read)
      Pump(10);
    else
      usleep(10 * 1000);
    int status;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      reaped_ = true;
      exit_ = PtyExit();
      if (WIFEXITED(status)) {
        exit_.exited = true;
        exit_.code = WEXITSTATUS(status);
      } else if (WIFSIGNALED(status)) {
        exit_.signalled = true;
        exit_.signal = WTERMSIG(status);
      }
      if (read) Pump(0);  // the last bytes written before the end
      return exit_;
    }
    // Without a child to wait for, the result has all three flags false, which differs from a
    // timeout.
    if (r < 0 && errno != EINTR) {
      PtyExit lost;
      return lost;
    }
    // Checked after waitpid, so even a timeout of 0 looks once. reaped_ stays false and a later
    // call can go on waiting.
    if (Now_Ms() >= end) {
      PtyExit waiting;
      waiting.timed_out = true;
      return waiting;
    }
  }
}

}  // namespace wirlo

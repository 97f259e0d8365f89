#include "photo_viewer/viewer_terminal.h"

#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>

#include "photo_viewer/photo_output.h"

namespace wirlo {

namespace {

volatile sig_atomic_t stop_flag = 0;
volatile sig_atomic_t resize_flag = 0;

const int Stop_Signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void On_Stop(int) { stop_flag = 1; }
void On_Resize(int) { resize_flag = 1; }

void Install(int signal_number, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the wait must wake up
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void Write_All(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

TerminalSize Terminal_Size() {
  TerminalSize terminal;
  struct winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    terminal.Rows = size.ws_row;
    terminal.Columns = size.ws_col;
    if (size.ws_xpixel >= size.ws_col && size.ws_ypixel >= size.ws_row) {
      terminal.Cell_Width = size.ws_xpixel / size.ws_col;
      terminal.Cell_Height = size.ws_ypixel / size.ws_row;
    }
  }
  return terminal;
}

std::string Ask_Terminal(ViewerTerminal& terminal, const std::string& query, int timeout_ms) {
  if (!terminal.Raw || terminal.Key_Waiting || isatty(STDOUT_FILENO) != 1) return "";
  Write_All(STDOUT_FILENO, query);
  // One byte at a time, so that keys typed ahead after the answer stay for
  // the key wait and the program after the viewer.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  std::string answer;
  while (answer.size() < 64) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    if (left <= 0 || poll(&input, 1, static_cast<int>(left)) != 1) break;
    char c = 0;
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n != 1) break;
    answer += c;
    if (answer.size() == 1 && c != '\x1b') break;          // a key, not an answer
    if (answer.size() > 2 && (c < '0' || c > '?')) break;  // the final byte
  }
  if (Is_Device_Attributes(answer)) return answer;
  if (!answer.empty()) terminal.Key_Waiting = true;
  return "";
}

void Enter_Viewer_Terminal(ViewerTerminal& terminal) {
  // The signals stay blocked except inside the wait, so a flag set just
  // before it starts is not missed.
  sigset_t block;
  sigemptyset(&block);
  for (int s : Stop_Signals) sigaddset(&block, s);
  sigaddset(&block, SIGWINCH);
  sigprocmask(SIG_BLOCK, &block, &terminal.Saved_Mask);
  for (int s : Stop_Signals) Install(s, On_Stop);
  Install(SIGWINCH, On_Resize);

  terminal.Input_Is_Tty = isatty(STDIN_FILENO) == 1;
  if (terminal.Input_Is_Tty && tcgetattr(STDIN_FILENO, &terminal.Saved) == 0) {
    struct termios raw = terminal.Saved;
    raw.c_iflag &= ~(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSANOW keeps keys typed ahead for the program that comes after.
    terminal.Raw = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  Write_All(STDOUT_FILENO, "\x1b[?1049h\x1b[?25l\x1b[0m\x1b[2J");
  terminal.Entered = true;
}

void Leave_Viewer_Terminal(ViewerTerminal& terminal) {
  if (!terminal.Entered) return;
  terminal.Entered = false;
  Write_All(STDOUT_FILENO, "\x1b[0m\x1b[2J\x1b[?25h\x1b[?1049l");
  if (terminal.Raw) {
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal.Saved);
    terminal.Raw = false;
  }
  sigprocmask(SIG_SETMASK, &terminal.Saved_Mask, nullptr);
}

KeyWait Wait_For_Key(ViewerTerminal& terminal) {
  if (terminal.Key_Waiting) {
    terminal.Key_Waiting = false;
    return Key_Pressed;
  }
  for (;;) {
    if (stop_flag) return Stop_Signal;
    if (resize_flag) {
      resize_flag = 0;
      return Window_Resized;
    }
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    // The blocked signals are let through only while ppoll waits.
    sigset_t during_wait = terminal.Saved_Mask;
    for (int s : Stop_Signals) sigdelset(&during_wait, s);
    sigdelset(&during_wait, SIGWINCH);
    int ready = ppoll(&input, 1, nullptr, &during_wait);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return Key_Pressed;  // nothing left to wait on
    }
    if (input.revents & POLLNVAL) return Key_Pressed;
    char key[32];
    ssize_t n = read(STDIN_FILENO, key, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n == 1 && key[0] == 0x1b && terminal.Raw) {
      // A cursor or function key sends its sequence at once; take the rest
      // of what is already there so it does not reach the next program.
      struct pollfd more = {STDIN_FILENO, POLLIN, 0};
      if (poll(&more, 1, 30) == 1 && (more.revents & POLLIN)) {
        const ssize_t rest = read(STDIN_FILENO, key + 1, sizeof key - 1);
        if (rest > 0 && Is_Device_Attributes(std::string(key, 1 + static_cast<size_t>(rest)))) {
          continue;  // the terminal answering late, not the user
        }
      }
    }
    return Key_Pressed;
  }
}

}  // namespace wirlo

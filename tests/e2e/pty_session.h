// Runs a program on a pseudo-terminal, as a user at an 80x25 terminal would,
// and keeps what it shows in a terminal emulator (libvterm), so tests can
// type keys and look at rows, colours, the cursor and the terminal's modes.
//
//   PtySession s;
//   PtyOptions o;
//   o.argv = {Wirlo_Binary()};
//   o.working_directory = data_dir;
//   WIRLO_START_OR_SKIP(s, o);            // GTEST_SKIP when no pty exists
//   ASSERT_TRUE(s.Wait_For_Text("Enter a Valid RIN")) << s.Screen_Text();
//   s.Send("rin\r");
//   EXPECT_EQ(s.Row_Trimmed(2), " │Wirlo ...");
//   EXPECT_EQ(s.Foreground(2, 3), 7);      // DOS colour numbers, 16 for default
//   PtyExit e = s.Wait_Exit();
//   EXPECT_TRUE(e.exited && e.code == 0);
//
// Rows and columns count from 1. Waits poll the program's output until the
// condition holds or the timeout passes (generous by default: tests never
// assert a time, they only avoid hanging).
#ifndef WIRLO_TESTS_E2E_PTY_SESSION_H_
#define WIRLO_TESTS_E2E_PTY_SESSION_H_

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace wirlo {

// The path of the wirlo program built beside the tests.
std::string Wirlo_Binary();

// TERM=xterm-256color, LANG=C.UTF-8, PATH and HOME from the test's own
// environment; no COLORTERM (the renderer uses the 16 ANSI colours).
std::vector<std::string> Default_Environment();

struct PtyOptions {
  std::vector<std::string> argv;         // argv[0] is the program's path
  std::string working_directory;         // "" keeps the test's own
  std::vector<std::string> environment;  // "NAME=value"; empty: Default_Environment()
  int columns = 80;
  int rows = 25;
  // The largest file the program may write, in bytes (RLIMIT_FSIZE); 0
  // leaves the limit as it is.
  long file_size_limit = 0;
};

struct PtyExit {
  bool exited = false;  // ended normally, with code
  int code = -1;
  bool signalled = false;  // ended by signal
  int signal = 0;
  bool timed_out = false;  // still running when the wait gave up
};

constexpr int Default_Timeout_Ms = 10000;

class PtySession {
 public:
  PtySession();
  ~PtySession();  // kills a program still running (SIGKILL) and reaps it
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Starts the program on a new pty. False when no pty could be opened
  // (Error() says why); a program that cannot be executed exits with 127.
  bool Start(const PtyOptions& options);
  const std::string& Error() const { return error_; }
  pid_t Pid() const { return pid_; }

  // Types bytes as the keyboard would: "\r" is Enter, "\x1b[A" cursor up,
  // UTF-8 for characters such as "ü".
  void Send(const std::string& bytes);

  // Reads what the program wrote within timeout_ms (0: only what is there).
  void Pump(int timeout_ms = 0);
  // Pumps until the condition holds; false when the timeout passes first.
  bool Wait_Until(const std::function<bool()>& condition, int timeout_ms = Default_Timeout_Ms);
  // Waits until the UTF-8 text shows anywhere on the screen.
  bool Wait_For_Text(const std::string& text, int timeout_ms = Default_Timeout_Ms);
  // Waits until no output has come for quiet_ms (the program waits for a key).
  void Wait_Quiet(int quiet_ms = 200, int timeout_ms = Default_Timeout_Ms);

  // The glyphs of one row as UTF-8, all columns (blank cells as spaces).
  std::string Row(int row) const;
  // The same without trailing blanks.
  std::string Row_Trimmed(int row) const;
  // Every row, trimmed, each followed by a line feed (for failure messages).
  std::string Screen_Text() const;
  // Colours of a cell as DOS colour numbers 0-15, 16 for the terminal's
  // default, -1 for a colour outside the DOS palette.
  int Foreground(int row, int column) const;
  int Background(int row, int column) const;
  int Cursor_Row() const;
  int Cursor_Column() const;
  bool Cursor_Visible() const { return cursor_visible_; }
  bool Alternate_Screen() const { return alternate_screen_; }

  // The pty's terminal modes now, as the program left them; false when
  // they cannot be read.
  bool Modes(struct termios* modes) const;
  // True when the modes are a cooked terminal's: ICANON and ECHO on.
  bool Cooked_Mode() const;

  // Changes the terminal's size (the program gets SIGWINCH).
  void Resize(int columns, int rows);
  void Kill(int signal);
  // Closes the terminal as a closed window does: the master side goes, the
  // program gets SIGHUP and its reads and writes fail. Nothing is read or
  // typed after this.
  void Hang_Up();
  // True once the program has ended; Wait_Exit still tells how.
  bool Has_Ended();
  // Waits for the program to end, reading its output meanwhile.
  PtyExit Wait_Exit(int timeout_ms = Default_Timeout_Ms);
  // Waits for the program to end without reading anything it writes.
  PtyExit Wait_Exit_Unread(int timeout_ms = Default_Timeout_Ms);

  // Holds the program's output back, as a terminal that stops reading
  // does: its writes take nothing (the pty's output is stopped, as by
  // Ctrl-S). False when the pty cannot be reached.
  bool Hold_Output(bool held);

  // Every byte the program wrote so far.
  const std::string& Raw_Output() const { return raw_; }

 private:
  static int On_Term_Prop(int prop, void* value, void* user);
  int Colour_At(int row, int column, bool foreground) const;
  PtyExit Wait_Exit_Reading(int timeout_ms, bool read);

  std::string error_;
  pid_t pid_ = -1;
  int master_ = -1;
  bool reaped_ = false;
  PtyExit exit_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int rows_ = 25, columns_ = 80;
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;
  std::string raw_;
};

}  // namespace wirlo

// Starts the session or skips the test when no pty is available.
#define WIRLO_START_OR_SKIP(session, options)                                       \
  do {                                                                              \
    if (!(session).Start(options)) GTEST_SKIP() << "no pty: " << (session).Error(); \
  } while (0)

#endif  // WIRLO_TESTS_E2E_PTY_SESSION_H_

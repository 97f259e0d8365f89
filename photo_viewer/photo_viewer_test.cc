// Runs the built viewer as Wirlo does: in the data folder, with "~NAME".
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/scoped_temp_dir.h"
#include "sample/sample_pictures.h"
#include "version.h"

namespace wirlo {
namespace {

// Shows the cursor, then leaves the alternate screen. These are the last bytes of the viewer's
// Close_Bytes, so a run that ends with them has closed its screen after everything else it wrote.
const std::string Leave_Sequence = "\x1b[?25h\x1b[?1049l";

// A run that could not be started keeps these defaults: status -1 and both texts empty.
struct ViewerRun {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as "", the same as an empty one.
std::string Read_File(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Starts the program built at WIRLO_PHOTO_PROGRAM and returns its process id, or -1 when the start
// fails; the caller has to wait for it. The child gets exactly the given environment and inherits
// none, so the TERM or COLORTERM of whoever runs the tests cannot change the result. argv0 is only
// the name the child sees, not the path that is started.
int Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
          posix_spawn_file_actions_t* actions, const char* argv0 = "PHOTO.DRV") {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(argv0));
  // The arrays only borrow the strings' memory, so both vectors have to outlive the posix_spawn
  // call. It wants non-const pointers, hence the casts, and a null pointer at the end of each
  // array.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, WIRLO_PHOTO_PROGRAM, actions, nullptr, argv.data(), envp.data()) != 0) {
    return -1;
  }
  return pid;
}

// Blocks until the child ends. Death by a signal gives -1, so it cannot pass for an exit status,
// which is 0 to 255.
int Exit_Status(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Each test works inside its own folder. The viewer inherits that working directory, so bare names
// such as "out.txt" or "rin12.gif" mean the same file to the test and to the viewer.
class ViewerFolder : public ::testing::Test {
 protected:
  void SetUp() override { folder_.Enter(); }
  void Write(const std::string& name, const std::string& bytes) { folder_.Write(name, bytes); }
  void Write_Sample(const std::string& file_name, const char* sample) {
    std::string bytes;
    // A failed ASSERT leaves only this helper: the test is marked as failed but goes on, without
    // the file.
    ASSERT_EQ(0, Encode_Sample_Picture(sample, bytes));
    Write(file_name, bytes);
  }

  // Input from /dev/null (so the key wait ends at once), output to files.
  ViewerRun Run_Without_Terminal(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment = {},
                                 const char* argv0 = "PHOTO.DRV") {
    // These actions run in the child before the program starts, so the test's own standard streams
    // stay as they are.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ViewerRun run;
    pid_t pid = Spawn(arguments, environment, &actions, argv0);
    posix_spawn_file_actions_destroy(&actions);
    // Status stays -1 here, which none of the expected statuses equals.
    if (pid < 0) return run;
    // The output files are read only after the child has ended, when they are complete.
    run.status = Exit_Status(pid);
    run.out = Read_File("out.txt");
    run.err = Read_File("err.txt");
    // Cases in a loop share the folder, so no output may be left for the next run to find.
    unlink("out.txt");
    unlink("err.txt");
    return run;
  }

  ScopedTempDir folder_;
};

// The file is written as "rin12.gif" but asked for as "~RIN12.GIF", so the run succeeds only if
// the tilde is dropped and case is ignored.
TEST_F(ViewerFolder, ShowsAPictureFoundIgnoringCaseInTheTerminalsWayAndRestoresTheScreen) {
  Write_Sample("rin12.gif", "RIN12.GIF");
  // In kitty's graphics protocol a=d,d=A deletes the visible pictures and frees their data, and
  // q=2 keeps the terminal from replying. A reply would arrive as input for the next program.
  const std::string Delete_Kitty_Pictures = "\x1b_Ga=d,d=A,q=2\x1b\\";
  struct Case {
    const char* name;
    std::vector<std::string> environment;
    std::string framing;  // what the picture's bytes hold
    bool kitty;           // its pictures deleted at the end
  };
  // WIRLO_PHOTO_MODE has to win over TERM: the iTerm2 row and the last row both name a kitty
  // terminal and still expect other bytes. An empty environment expects block symbols without
  // 256-colour or 24-bit sequences.
  const Case cases[] = {
      {"24-bit symbols", {"COLORTERM=truecolor"}, "\x1b[38;2;", false},
      {"256-colour symbols", {"TERM=xterm-256color"}, "\x1b[38;5;", false},
      {"16-colour symbols", {}, "\xE2\x96", false},  // block symbols
      {"kitty by its TERM", {"TERM=xterm-kitty"}, "\x1b_Ga=T,", true},
      {"kitty by choice", {"WIRLO_PHOTO_MODE=kitty"}, "\x1b_Ga=T,", true},
      {"iTerm2 by choice",
       {"TERM=xterm-kitty", "WIRLO_PHOTO_MODE=iterm"},
       "\x1b]1337;File=",
       false},
      {"sixels by choice", {"WIRLO_PHOTO_MODE=sixel"}, "\x1bP0;1;0q", false},
      {"symbols by choice", {"TERM=xterm-kitty", "WIRLO_PHOTO_MODE=symbols"}, "\x1b[38;5;", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerRun run = Run_Without_Terminal({"~RIN12.GIF"}, c.environment);
    EXPECT_EQ(0, run.status);
    // Position 0, not merely present: nothing may reach the screen before the switch to the
    // alternate one.
    EXPECT_EQ(0u, run.out.find("\x1b[?1049h\x1b[?25l"));
    EXPECT_NE(std::string::npos, run.out.find(c.framing));
    // No terminal tells its size here, so the caption lands on row 25, the last of the assumed
    // rows.
    EXPECT_NE(std::string::npos, run.out.find("\x1b[25;1HRIN12.GIF  Press any key"));
    // Symbols in 24-bit or 256 colours only where chosen.
    for (const char* colours : {"\x1b[38;2;", "\x1b[38;5;"}) {
      // Compares two truths: the colour sequence is there exactly when it is this case's framing,
      // so kitty, iTerm2 and sixel output must hold neither. The + 1 skips the escape byte in the
      // failure message.
      EXPECT_EQ(c.framing == colours, run.out.find(colours) != std::string::npos) << colours + 1;
    }
    // The Wirlo screen comes back clean.
    const std::string end =
        (c.kitty ? Delete_Kitty_Pictures : std::string()) + "\x1b[0m\x1b[2J" + Leave_Sequence;
    // The last match must also be the very end of the output. For kitty the deletion has to come
    // before the screen is cleared and left.
    EXPECT_EQ(run.out.size() - end.size(), run.out.rfind(end));
    EXPECT_EQ("", run.err);
  }
}

// A picture that fails to load is reported on the viewer's own screen, followed by the usual wait
// for a key, and the status is 1.
TEST_F(ViewerFolder, PicturesItCannotShowGiveOneLineAndAFailingStatus) {
  Write("RIN5.GIF", "Not a picture, only some text.");
  // Only the two signature bytes of a BMP, with no header to read a size from.
  Write("RIN7.BMP", "BM");
  struct Case {
    const char* argument;
    const char* line;
  };
  const Case cases[] = {
      {"~RIN12.GIF", "PHOTO.DRV: cannot show RIN12.GIF: file not found"},
      {"~RIN5.GIF", "PHOTO.DRV: cannot show RIN5.GIF: not a GIF or BMP picture"},
      {"~RIN7.BMP", "PHOTO.DRV: cannot show RIN7.BMP: not a GIF or BMP picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    ViewerRun run = Run_Without_Terminal({c.argument});
    EXPECT_EQ(1, run.status);
    // The line starts in the top left corner, and an escape sequence follows it directly, so no
    // text can trail the reason.
    EXPECT_NE(std::string::npos, run.out.find(std::string("\x1b[1;1H") + c.line + "\x1b["));
    EXPECT_NE(std::string::npos, run.out.find("Press any key"));
    EXPECT_EQ(run.out.size() - Leave_Sequence.size(), run.out.rfind(Leave_Sequence));
  }
}

// Wrong arguments are told on standard error, under the name the viewer was
// started by, before anything is written to the screen.
TEST_F(ViewerFolder, WrongArgumentsGiveTheUsageAndStatus2) {
  // The file exists, so refusing "-X.GIF" shows that the leading dash decides and not a missing
  // picture.
  Write("-X.GIF", "GIF89a");
  // argv0 varies to check the name in the message: folders are dropped and ".EXE" is cut in any
  // case, while "PHOTO.DRV" keeps its ending.
  struct Case {
    std::vector<std::string> arguments;
    const char* argv0;
    const char* line;
  } cases[] = {
      {{}, "PHOTO.DRV", "PHOTO.DRV: no picture named"},
      {{"~A.GIF", "~B.GIF"}, "PHOTO.DRV", "PHOTO.DRV: only one picture can be shown"},
      {{"--bogus"}, "/usr/bin/wirlo-photo", "wirlo-photo: unknown option --bogus"},
      {{"-X.GIF"}, "wirlo-photo", "wirlo-photo: unknown option -X.GIF"},
      {{"~"}, "./PHOTO.DRV", "PHOTO.DRV: no picture named"},
      {{""}, "wirlo-photo.EXE", "wirlo-photo: no picture named"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ViewerRun run = Run_Without_Terminal(c.arguments, {}, c.argv0);
    EXPECT_EQ(2, run.status);
    EXPECT_EQ(0u, run.err.find(std::string(c.line) + " (usage: ")) << run.err;
    // The first newline is also the last character, so the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ("", run.out);
  }
}

// A picture's problem is shown on the screen under the name it was started
// by, which is the installed viewer's when Wirlo fell back to it.
TEST_F(ViewerFolder, TheScreenNamesTheViewerAsStarted) {
  // No picture is written to the folder, so loading fails and the message with the name appears.
  ViewerRun run = Run_Without_Terminal({"~RIN12.GIF"}, {}, "/usr/bin/wirlo-photo");
  EXPECT_EQ(1, run.status);
  EXPECT_NE(std::string::npos, run.out.find("wirlo-photo: cannot show RIN12.GIF: file not found"));
}

// These runs are started as PHOTO.DRV, yet the help and the version speak of wirlo-photo: both
// texts use a fixed name, unlike the error messages.
TEST_F(ViewerFolder, HelpAndVersionAreNotTakenForPictures) {
  struct Case {
    const char* option;
    const char* starts;
  } cases[] = {
      {"--help", "Usage: wirlo-photo [~]PICTURE\n"},
      {"-h", "Usage: wirlo-photo [~]PICTURE\n"},
      {"--version", "wirlo-photo (Wirlo) " WIRLO_VERSION "\n"},
  };
  for (const Case& c : cases) {
    ViewerRun run = Run_Without_Terminal({c.option});
    EXPECT_EQ(0, run.status) << c.option;
    EXPECT_EQ(0u, run.out.find(c.starts)) << c.option << ": " << run.out;
    EXPECT_EQ("", run.err) << c.option;
  }
}

// On a pseudo terminal: raw keys while showing, the terminal's own modes
// back afterwards, keys meant for the next program left alone, and the
// terminal's answer to the device-attributes query heeded.
TEST_F(ViewerFolder, OnATerminalTakesOneKeyAndRestoresTheModesExactly) {
  Write_Sample("mrin3.gif", "MRIN3.GIF");
  // Also the yardstick for the query check near the end, so the default environment in Case has to
  // stay equal to it.
  const std::vector<std::string> True_Colour = {"COLORTERM=truecolor"};
  // The members with defaults come last, so that simple rows can stop after resize_first.
  struct Case {
    const char* name;
    std::string input;  // sent once the picture shows
    int signal_number;  // or this signal instead
    int status;
    int left_over;      // bytes still waiting for the next program
    bool resize_first;  // the terminal shrinks to 20 x 60 before the input
    std::vector<std::string> environment = {"COLORTERM=truecolor"};
    std::string answer = "";  // the terminal's answer to the query
    std::string late = "";    // sent before the input; no key
    std::string framing = "\x1b[38;2;";
    std::string pixels = "";  // cell size in pixels, 16 x 20 for "1600x600"
  };
  // left_over counts what one key leaves unread: of "ab" the "b" stays, giving 1, while the three
  // bytes of a cursor key go together, giving 0. In the rows answered with "q" or "xy" the answer
  // itself is the key, so their input is empty. SIGTERM must lead to an exit with status 1; dying
  // of the signal would read as -1.
  const Case cases[] = {
      {"plain key, typed-ahead key kept", "ab", 0, 0, 1, false},
      {"cursor key consumed whole", "\x1b[A", 0, 0, 0, false},
      {"ctrl-c is a key", "\x03", 0, 0, 0, false},
      {"terminated", "", SIGTERM, 1, 0, false},
      {"redrawn after a resize", "k", 0, 0, 0, true},
      {"sixels when the terminal has them", "k", 0, 0, 0, false, True_Colour, "\x1b[?62;4;22c", "",
       "\x1bP0;1;0q"},
      {"a late answer is no key", "k", 0, 0, 0, false, True_Colour, "", "\x1b[?62;4;22c"},
      {"a key instead of the answer", "", 0, 0, 0, false, True_Colour, "q"},
      {"a key and more before the answer", "", 0, 0, 1, false, True_Colour, "xy"},
      {"no query where kitty is known",
       "k",
       0,
       0,
       0,
       false,
       {"TERM=xterm-kitty"},
       "",
       "",
       "\x1b_Ga=T,"},
      // 160 x 120 on cells of 16 x 20 pixels: 39 x 24 cells (64 x 24 on
      // the 10 x 20 assumed when the terminal does not tell).
      {"kitty sized on the terminal's cells",
       "k",
       0,
       0,
       0,
       false,
       {"WIRLO_PHOTO_MODE=kitty"},
       "",
       "",
       "s=624,v=480,c=39,r=24",
       "1600x600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int master = -1, slave = -1;
    struct winsize size = {};
    size.ws_row = 30;
    size.ws_col = 100;
    if (!c.pixels.empty()) {
      // 1600 pixels over 100 columns and 600 over 30 rows make cells of 16 x 20. The expected 39 x
      // 24 cells are then 624 x 480 pixels, the s and v of that row.
      size.ws_xpixel = 1600;
      size.ws_ypixel = 600;
    }
    ASSERT_EQ(0, openpty(&master, &slave, nullptr, nullptr, &size));
    // The modes before the viewer touches them. The test keeps the slave open to the end, so that
    // modes and unread input can still be examined once the viewer is gone.
    struct termios before;
    ASSERT_EQ(0, tcgetattr(slave, &before));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd < 3; ++fd) posix_spawn_file_actions_adddup2(&actions, slave, fd);
    // The child has no use for the master; holding it would keep the terminal from hanging up when
    // the test closes its own copy.
    posix_spawn_file_actions_addclose(&actions, master);
    pid_t pid = Spawn({"~MRIN3.GIF"}, c.environment, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_GT(pid, 0);

    // Keep reading so the viewer never blocks on a full terminal.
    std::string output;
    // Output is searched again on every turn, so these flags keep each step from being done twice.
    bool answered = false;
    bool sent = false;
    bool resized = false;
    int status = -1;
    // A bound for a viewer that hangs; the steady clock is not moved by changes of the system
    // time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      struct pollfd ready = {master, POLLIN, 0};
      // The short wait lets the loop go on to check for the viewer's end even when no output
      // comes.
      if (poll(&ready, 1, 20) == 1 && (ready.revents & POLLIN)) {
        char buffer[4096];
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) output.append(buffer, static_cast<size_t>(n));
      }
      // Answers only once the query has been seen. The viewer waits Answer_Wait_Ms, 100 ms, for
      // it, so this must not be held up by other steps.
      if (!answered && !c.answer.empty() && output.find("\x1b[c") != std::string::npos) {
        ASSERT_EQ(static_cast<ssize_t>(c.answer.size()),
                  write(master, c.answer.data(), c.answer.size()));
        answered = true;
      }
      // Waits for the first drawing, so that the output holds the caption on row 30 as well as the
      // later one on row 20.
      if (c.resize_first && !resized && output.find("Press any key") != std::string::npos) {
        size.ws_row = 20;
        size.ws_col = 60;
        ASSERT_EQ(0, ioctl(master, TIOCSWINSZ, &size));
        // The viewer has no controlling terminal here, so tell it directly.
        kill(pid, SIGWINCH);
        resized = true;
      }
      // After the resize the bare text would match the first drawing at once; only the caption on
      // row 20 proves that the screen was drawn again.
      const char* caption = resized ? "\x1b[20;1HMRIN3.GIF  Press any key" : "Press any key";
      if (!sent && output.find(caption) != std::string::npos) {
        if (!c.late.empty()) {
          ASSERT_EQ(static_cast<ssize_t>(c.late.size()),
                    write(master, c.late.data(), c.late.size()));
          // Still showing a while after it.
          usleep(300 * 1000);
          // waitpid gives 0 while the child still runs, so the late answer was not taken for a
          // key.
          EXPECT_EQ(0, waitpid(pid, nullptr, WNOHANG));
        }
        if (c.signal_number != 0) {
          kill(pid, c.signal_number);
        } else {
          ASSERT_EQ(static_cast<ssize_t>(c.input.size()),
                    write(master, c.input.data(), c.input.size()));
        }
        sent = true;
      }
      int raw_status = 0;
      // Once reaped, the process id is set to -1 so that the code after the loop does not kill or
      // wait for it again.
      if (waitpid(pid, &raw_status, WNOHANG) == pid) {
        status = WIFEXITED(raw_status) ? WEXITSTATUS(raw_status) : -1;
        pid = -1;
        break;
      }
    }
    // Reached with a live child only after the deadline. It is killed and reaped so that it does
    // not outlast its case, and status stays -1.
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      ADD_FAILURE() << "the viewer did not end; output so far: " << output.size() << " bytes";
    }
    // What the viewer wrote last may still wait in the terminal.
    for (;;) {
      struct pollfd ready = {master, POLLIN, 0};
      char buffer[4096];
      ssize_t n = 0;
      // The slave is still open here, so the end of the output is not signalled; 100 ms of silence
      // counts as the end.
      if (poll(&ready, 1, 100) != 1 || (n = read(master, buffer, sizeof buffer)) <= 0) break;
      output.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_EQ(c.status, status);
    EXPECT_NE(std::string::npos, output.find("\x1b[30;1HMRIN3.GIF  Press any key"));
    // Row 20 must appear in the resized case and in no other.
    EXPECT_EQ(c.resize_first, output.find("\x1b[20;1HMRIN3.GIF") != std::string::npos);
    EXPECT_NE(std::string::npos, output.find(c.framing));
    // The query goes out only where the answer can change the picture.
    EXPECT_EQ(c.environment == True_Colour, output.find("\x1b[c") != std::string::npos);
    EXPECT_NE(std::string::npos, output.find(Leave_Sequence));

    struct termios after;
    ASSERT_EQ(0, tcgetattr(slave, &after));
    // Raw input is switched on mostly through c_lflag, and c_cc holds the special characters; a
    // viewer that restored only some of the modes fails here.
    EXPECT_EQ(before.c_iflag, after.c_iflag);
    EXPECT_EQ(before.c_oflag, after.c_oflag);
    EXPECT_EQ(before.c_cflag, after.c_cflag);
    EXPECT_EQ(before.c_lflag, after.c_lflag);
    EXPECT_EQ(0, memcmp(before.c_cc, after.c_cc, sizeof before.c_cc));
    int pending = -1;
    // Counts the bytes typed but not read, which the next program on this terminal would get.
    ASSERT_EQ(0, ioctl(slave, FIONREAD, &pending));
    EXPECT_EQ(c.left_over, pending);
    close(master);
    close(slave);
  }
}

}  // namespace
}  // namespace wirlo

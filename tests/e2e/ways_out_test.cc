// Every way the program can end: X, the end of its input, a stop signal or
// a crash. Each leaves the terminal's modes exactly as it found them, the
// screen restored, and the log holding every line printed before.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/wirlo_sandbox.h"

namespace wirlo {
namespace {

constexpr const char* Test_Log_Lines =
    "~o~This one goes just to the output file\n"
    "~x~This one goes to both\n"
    "This one goes to both (default)\n";

// From the test lines on: the test's question answered, then X, up to the
// goodbye that waits for a key.
void Exit_After_The_Test(PtySession& s) {
  s.Send(" ");
  ASSERT_TRUE(Dismiss(s, "Prompt?", "n"));
  ASSERT_TRUE(Dismiss(s, "You Did NOT Press Y"));
  ASSERT_TRUE(Answer(s, Nolog_Prompt, "x"));
  ASSERT_TRUE(s.Wait_For_Text("See Ya!"));
}

TEST(WaysOutTest, EachLeavesTheModesAsFoundAndTheLogComplete) {
  struct Case {
    const char* name;
    std::function<void(PtySession&)> end;
    bool by_signal;
    int signal;  // when by_signal; else the exit code is 0
  } cases[] = {
      {"x",
       [](PtySession& s) {
         ASSERT_NO_FATAL_FAILURE(Exit_After_The_Test(s));
         s.Send(" ");
       },
       false, 0},
      {"ctrl-c", [](PtySession& s) { s.Send("\x03"); }, true, SIGINT},
      {"sigterm", [](PtySession& s) { s.Kill(SIGTERM); }, true, SIGTERM},
      // A hang-up ends the program as the end of input does.
      {"sighup", [](PtySession& s) { s.Kill(SIGHUP); }, false, 0},
      {"crash", [](PtySession& s) { s.Kill(SIGSEGV); }, true, SIGSEGV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box;
    PtySession s;
    PtyOptions o = box.Options();
    // The same process, once the shell has noted the modes the pty had.
    o.argv = {"/bin/sh", "-c", "stty -g > modes.before && exec ./wirlo"};
    WIRLO_START_OR_SKIP(s, o);
    ASSERT_TRUE(Start_Log(s, "run.log"));
    ASSERT_TRUE(Answer(s, Nolog_Prompt, "test"));
    ASSERT_TRUE(s.Wait_For_Text("This one goes to both (default)")) << s.Screen_Text();
    c.end(s);
    PtyExit e = s.Wait_Exit();
    if (c.by_signal) {
      EXPECT_TRUE(e.signalled);
      EXPECT_EQ(e.signal, c.signal);
    } else {
      EXPECT_TRUE(e.exited);
      EXPECT_EQ(e.code, 0);
    }
    EXPECT_TRUE(Terminal_Given_Back(s, box));
    EXPECT_EQ(Log_Body(box.Read("run.log")), Test_Log_Lines);
  }
}

// Once the shutdown has begun, further stop signals neither end the process
// early nor change its status: the first cause decides. Closing a terminal
// window hangs the terminal up and the shell passes a SIGHUP on as well;
// SIGHUPs sent without pause from varied moments on reach every step of
// the shutdown, which takes well under a millisecond.
TEST(WaysOutTest, StopSignalsDuringTheShutdownLeaveTheFirstCause) {
  struct Case {
    const char* name;
    std::function<void(PtySession&)> begin;
    int then;  // sent until the program has ended
    std::vector<int> delays_us;
    int ended_by;  // 0: exit status 0
  } cases[] = {
      {"hang-up, then SIGHUPs",
       [](PtySession& s) { s.Hang_Up(); },
       SIGHUP,
       {0, 0, 20, 40, 60, 80, 100, 150, 200, 300},
       0},
      {"SIGTERM, then SIGHUPs",
       [](PtySession& s) { s.Kill(SIGTERM); },
       SIGHUP,
       {0, 50, 200},
       SIGTERM},
      {"X, then SIGTERMs at the goodbye", Exit_After_The_Test, SIGTERM, {0}, 0},
  };
  for (const Case& c : cases) {
    for (int delay_us : c.delays_us) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(delay_us) + " us");
      WirloSandbox box;
      PtySession s;
      WIRLO_START_OR_SKIP(s, box.Options());
      ASSERT_TRUE(Start_Log(s, "run.log"));
      ASSERT_TRUE(Answer(s, Nolog_Prompt, "test"));
      ASSERT_TRUE(s.Wait_For_Text("This one goes to both (default)")) << s.Screen_Text();
      ASSERT_NO_FATAL_FAILURE(c.begin(s));
      if (delay_us > 0) usleep(delay_us);
      for (int i = 0; i < 100000 && !s.Has_Ended(); ++i) s.Kill(c.then);
      PtyExit e = s.Wait_Exit_Unread(3000);
      ASSERT_FALSE(e.timed_out);
      if (c.ended_by == 0) {
        EXPECT_TRUE(e.exited) << "ended by signal " << e.signal;
        EXPECT_EQ(e.code, 0);
      } else {
        EXPECT_TRUE(e.signalled);
        EXPECT_EQ(e.signal, c.ended_by);
      }
      EXPECT_EQ(Log_Body(box.Read("run.log")), Test_Log_Lines);
    }
  }
}

// Keys from a pipe, the screen into a file: read in order, none discarded,
// and the end of the pipe ends the program as X does.
TEST(WaysOutTest, KeysFromAPipeAreReadInOrderAndEndOfInputEnds) {
  struct Case {
    const char* name;
    const char* keys;   // printf format
    const char* shown;  // in what the program wrote
  } cases[] = {
      // If LF after CR were a key, it would end the TEST pause and the " "
      // would answer the question with no.
      {"CR LF is one Enter, then x", "log\\r\\npipe.log\\r\\n test\\r\\n y x\\r\\n ", "Pressed"},
      // Ends as X does: the goodbye shown, the log closed, status 0.
      {"input ends inside a report", "log\\rpipe.log\\r test\\r", "(default)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box;
    PtySession s;
    PtyOptions o = box.Options();
    o.argv = {"/bin/sh", "-c",
              std::string("printf '") + c.keys + "' | ./wirlo > screen.out; echo \"status $?\""};
    WIRLO_START_OR_SKIP(s, o);
    PtyExit e = s.Wait_Exit();
    ASSERT_TRUE(e.exited);
    EXPECT_NE(s.Screen_Text().find("status 0"), std::string::npos) << s.Screen_Text();
    std::string out = box.Read("screen.out");
    EXPECT_NE(out.find(c.shown), std::string::npos);
    EXPECT_NE(out.find("See Ya!"), std::string::npos);
    EXPECT_TRUE(Ends_With(out, Restore_Bytes));
    EXPECT_EQ(Log_Body(box.Read("pipe.log")), Test_Log_Lines);
  }
}

// A viewer that fails, or none at all (no PHOTO.DRV that starts and none
// beside the program): nothing is reported, the screen is painted again and
// the summary ends as usual.
TEST(WaysOutTest, AFailingViewerLeavesTheProgramGoingOn) {
  struct Case {
    const char* name;
    std::function<void(const WirloSandbox&)> prepare;
  } cases[] = {
      {"viewer exits 1",
       [](const WirloSandbox& box) {
         box.Write_Script("PHOTO.DRV",
                          "#!/bin/sh\nprintf '\\033[2J\\033[Hviewer scribble\\n'\nexit 1\n");
       }},
      {"no viewer", [](const WirloSandbox& box) { box.Remove(Installed_Viewer); }},
      {"viewer not executable",
       [](const WirloSandbox& box) {
         box.Remove(Installed_Viewer);
         box.Write("PHOTO.DRV", "not a program\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box("---y--yy,");
    c.prepare(box);
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "rin"));
    ASSERT_TRUE(Answer(s, Rin_Prompt, "12"));
    ASSERT_TRUE(Dismiss(s, "View Photo?", "y"));
    ASSERT_TRUE(Wait_Popup(s, " Displayed!")) << s.Screen_Text();
    EXPECT_TRUE(s.Alternate_Screen());
    EXPECT_FALSE(s.Cooked_Mode());
    EXPECT_EQ(s.Row_Trimmed(2).substr(0, 4 + Banner_Start.size()), " \u2502" + Banner_Start);
    EXPECT_EQ(s.Screen_Text().find("scribble"), std::string::npos) << s.Screen_Text();
    EXPECT_EQ(s.Screen_Text().find("No Photo"), std::string::npos) << s.Screen_Text();
    s.Send("\r");
    ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
    ASSERT_TRUE(Quit(s));
  }
}

}  // namespace
}  // namespace wirlo

// The harness tried on the program as it stands: start-up on the pty, keys
// typed, and every way out leaving the terminal as it was found.
#include <signal.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/testing/scoped_temp_dir.h"
#include "tests/e2e/pty_session.h"

namespace wirlo {
namespace {

class PtyHarnessTest : public ::testing::Test {
 protected:
  // Starts the program and waits for its first screen.
  bool Start_Program() {
    PtyOptions options;
    options.argv = {Wirlo_Binary()};
    if (!session.Start(options)) return false;
    EXPECT_TRUE(session.Wait_For_Text("Press keys; x ends.")) << session.Screen_Text();
    return true;
  }
  // The terminal is given back: cooked modes, main screen, cursor shown.
  void Expect_Restored() {
    EXPECT_TRUE(session.Cooked_Mode());
    EXPECT_FALSE(session.Alternate_Screen());
    EXPECT_TRUE(session.Cursor_Visible());
    EXPECT_NE(session.Raw_Output().rfind("\x1b[?1049l"), std::string::npos);
  }

  PtySession session;
};

#define START_OR_SKIP() \
  if (!Start_Program()) GTEST_SKIP() << "no pty: " << session.Error()

TEST_F(PtyHarnessTest, ShowsTheScreenInRawModeOnTheAlternateScreen) {
  START_OR_SKIP();
  EXPECT_TRUE(session.Alternate_Screen());
  EXPECT_FALSE(session.Cooked_Mode());
  EXPECT_EQ(session.Row_Trimmed(2).substr(0, 18), " \u2502Terminal check");
  EXPECT_EQ(session.Foreground(2, 3), 7);
  EXPECT_EQ(session.Background(2, 3), 1);
  EXPECT_EQ(session.Foreground(6, 1), 14);
  // Control bytes of the data show as their glyphs.
  EXPECT_EQ(session.Row_Trimmed(5).substr(0, 8 + 12), "Glyphs: \u263A\u263B\u2190\u2302");
  EXPECT_NE(session.Row(5).find("M\u00FCller"), std::string::npos);
  EXPECT_EQ(session.Cursor_Row(), 24);
  EXPECT_EQ(session.Cursor_Column(), 1);
}

TEST_F(PtyHarnessTest, KeysArriveWholeAndXEndsCleanly) {
  START_OR_SKIP();
  session.Send("\xC3\xBC");  // ü
  EXPECT_TRUE(session.Wait_For_Text("Key=129")) << session.Screen_Text();
  session.Send("\x1b[A");
  EXPECT_TRUE(session.Wait_For_Text("Key=328")) << session.Screen_Text();
  session.Send("\r\n");
  EXPECT_TRUE(session.Wait_For_Text("Key=13")) << session.Screen_Text();
  session.Send("x");
  PtyExit e = session.Wait_Exit();
  EXPECT_TRUE(e.exited);
  EXPECT_EQ(e.code, 0);
  Expect_Restored();
}

TEST_F(PtyHarnessTest, StopSignalsRestoreAndEndByTheSignal) {
  struct Case {
    const char* name;
    int signal;
    bool by_key;  // Ctrl-C typed rather than sent
  } cases[] = {
      {"ctrl-c", SIGINT, true},
      {"sigterm", SIGTERM, false},
      {"sighup", SIGHUP, false},
      {"crash", SIGSEGV, false},
  };
  for (const Case& c : cases) {
    PtySession s;
    PtyOptions options;
    options.argv = {Wirlo_Binary()};
    if (!s.Start(options)) GTEST_SKIP() << "no pty: " << s.Error();
    ASSERT_TRUE(s.Wait_For_Text("Press keys")) << c.name;
    if (c.by_key) s.Send("\x03");
    else s.Kill(c.signal);
    PtyExit e = s.Wait_Exit();
    EXPECT_TRUE(e.signalled) << c.name;
    EXPECT_EQ(e.signal, c.signal) << c.name;
    EXPECT_TRUE(s.Cooked_Mode()) << c.name;
    EXPECT_FALSE(s.Alternate_Screen()) << c.name;
    EXPECT_TRUE(s.Cursor_Visible()) << c.name;
  }
}

TEST_F(PtyHarnessTest, SmallTerminalShowsTheNoticeAndResizeRepaints) {
  START_OR_SKIP();
  session.Resize(60, 20);
  EXPECT_TRUE(session.Wait_For_Text("at least 80x25")) << session.Screen_Text();
  EXPECT_EQ(session.Screen_Text().find("Terminal check"), std::string::npos);
  session.Resize(100, 30);
  EXPECT_TRUE(session.Wait_For_Text("Terminal check")) << session.Screen_Text();
  EXPECT_EQ(session.Screen_Text().find("at least"), std::string::npos);
  // The grid stands at the top left; the rest stays blank.
  EXPECT_EQ(session.Row_Trimmed(6), "Press keys; x ends.");
  EXPECT_EQ(session.Row_Trimmed(27), "");
}

TEST_F(PtyHarnessTest, ViewerGetsACookedTerminalAndTheScreenComesBack) {
  ScopedTempDir dir;
  // The viewer shows the modes it found and waits for a line, as a cooked
  // terminal delivers it.
  dir.Write("photo.drv",
            "#!/bin/sh\necho \"viewer $1\"\nstty -a | tr ' ' '\\n' | grep -x -- '-*icanon'\n"
            "read line\necho \"got $line\"\nexit 4\n");
  chmod(dir.File("photo.drv").c_str(), 0755);
  PtyOptions options;
  options.argv = {Wirlo_Binary()};
  options.working_directory = dir.Path();
  if (!session.Start(options)) GTEST_SKIP() << "no pty: " << session.Error();
  ASSERT_TRUE(session.Wait_For_Text("Press keys")) << session.Screen_Text();
  session.Send("p");
  ASSERT_TRUE(session.Wait_For_Text("viewer RIN1.GIF")) << session.Screen_Text();
  EXPECT_FALSE(session.Alternate_Screen());
  EXPECT_TRUE(session.Wait_For_Text("\nicanon")) << session.Screen_Text();
  EXPECT_TRUE(session.Cooked_Mode());
  session.Send("done\r");
  ASSERT_TRUE(session.Wait_For_Text("Viewer: 4")) << session.Screen_Text();
  EXPECT_TRUE(session.Alternate_Screen());
  EXPECT_FALSE(session.Cooked_Mode());
  // Repainted whole: the frame drawn before the viewer is back.
  EXPECT_EQ(session.Row_Trimmed(6), "Press keys; x ends.");
  EXPECT_EQ(session.Screen_Text().find("got done"), std::string::npos);
  session.Send("x");
  EXPECT_TRUE(session.Wait_Exit().exited);
  Expect_Restored();
}

TEST_F(PtyHarnessTest, CtrlCInTheViewerEndsOnlyTheViewer) {
  ScopedTempDir dir;
  dir.Write("PHOTO.DRV", "#!/bin/sh\necho \"viewer $1\"\nread line\n");
  chmod(dir.File("PHOTO.DRV").c_str(), 0755);
  PtyOptions options;
  options.argv = {Wirlo_Binary()};
  options.working_directory = dir.Path();
  if (!session.Start(options)) GTEST_SKIP() << "no pty: " << session.Error();
  ASSERT_TRUE(session.Wait_For_Text("Press keys")) << session.Screen_Text();
  session.Send("p");
  ASSERT_TRUE(session.Wait_For_Text("viewer RIN1.GIF")) << session.Screen_Text();
  session.Send("\x03");
  ASSERT_TRUE(session.Wait_For_Text("Viewer: 130")) << session.Screen_Text();
  session.Send("a");
  EXPECT_TRUE(session.Wait_For_Text("Key=97")) << session.Screen_Text();
  session.Send("x");
  PtyExit e = session.Wait_Exit();
  EXPECT_TRUE(e.exited);
  EXPECT_EQ(e.code, 0);
  Expect_Restored();
}

TEST_F(PtyHarnessTest, CtrlZGivesTheTerminalBackAndFgRepaints) {
  if (access("/bin/bash", X_OK) != 0) GTEST_SKIP() << "no /bin/bash for job control";
  PtyOptions options;
  options.argv = {"/bin/bash", "--norc", "--noprofile", "-i"};
  options.environment = Default_Environment();
  options.environment.push_back("PS1=prompt> ");
  if (!session.Start(options)) GTEST_SKIP() << "no pty: " << session.Error();
  ASSERT_TRUE(session.Wait_For_Text("prompt>")) << session.Screen_Text();
  session.Send("'" + Wirlo_Binary() + "'\r");
  ASSERT_TRUE(session.Wait_For_Text("Press keys; x ends.")) << session.Screen_Text();
  session.Send("a");
  ASSERT_TRUE(session.Wait_For_Text("Key=97")) << session.Screen_Text();
  session.Send("\x1a");  // Ctrl-Z
  ASSERT_TRUE(session.Wait_For_Text("Stopped")) << session.Screen_Text();
  EXPECT_FALSE(session.Alternate_Screen());
  EXPECT_TRUE(session.Cursor_Visible());
  session.Send("fg\r");
  ASSERT_TRUE(session.Wait_For_Text("Terminal check")) << session.Screen_Text();
  EXPECT_TRUE(session.Alternate_Screen());
  EXPECT_TRUE(session.Wait_For_Text("Key=97")) << session.Screen_Text();  // repainted whole
  session.Send("b");
  EXPECT_TRUE(session.Wait_For_Text("Key=98")) << session.Screen_Text();
  session.Send("x");
  ASSERT_TRUE(session.Wait_Until([&] { return !session.Alternate_Screen(); }));
  session.Send("exit\r");
  EXPECT_TRUE(session.Wait_Exit().exited);
}

TEST_F(PtyHarnessTest, KeysFromAPipeAreReadInOrderAndEndOfInputEnds) {
  ScopedTempDir dir;
  struct Case {
    const char* name;
    const char* keys;  // printf format
    int enters;        // "Key=13" lines expected
    bool x_seen;
  } cases[] = {
      {"CR LF is one Enter, then x", "a\\r\\nb\\nx", 2, true},
      {"input ends without x", "ab\\r", 1, false},
  };
  for (const Case& c : cases) {
    PtySession s;
    PtyOptions options;
    options.working_directory = dir.Path();
    options.argv = {"/bin/sh", "-c",
                    std::string("printf '") + c.keys + "' | '" + Wirlo_Binary() +
                        "' > screen.out; echo \"status $?\""};
    if (!s.Start(options)) GTEST_SKIP() << "no pty: " << s.Error();
    PtyExit e = s.Wait_Exit();
    ASSERT_TRUE(e.exited) << c.name;
    EXPECT_NE(s.Screen_Text().find("status 0"), std::string::npos) << c.name << s.Screen_Text();
    // Frames carry only changed cells, but each key's line is new in all
    // its cells, so it shows whole in the bytes.
    std::string out = dir.Read("screen.out");
    EXPECT_NE(out.find("Key=97"), std::string::npos) << c.name;
    EXPECT_NE(out.find("Key=98"), std::string::npos) << c.name;
    EXPECT_LT(out.find("Key=97"), out.find("Key=98")) << c.name;
    int enters = 0;
    for (size_t at = out.find("Key=13"); at != std::string::npos; at = out.find("Key=13", at + 1))
      ++enters;
    EXPECT_EQ(enters, c.enters) << c.name;
    EXPECT_EQ(out.find("See Ya!") != std::string::npos, c.x_seen) << c.name;
    EXPECT_NE(out.find("\x1b[?1049l"), std::string::npos) << c.name;
  }
}

}  // namespace
}  // namespace wirlo

// The harness tried on the program as it stands: start-up on the pty, keys
// typed, and every way out leaving the terminal as it was found.
#include <signal.h>

#include <gtest/gtest.h>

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
  EXPECT_TRUE(session.Wait_For_Text("Key: 129")) << session.Screen_Text();
  session.Send("\x1b[A");
  EXPECT_TRUE(session.Wait_For_Text("Key: 328")) << session.Screen_Text();
  session.Send("\r\n");
  EXPECT_TRUE(session.Wait_For_Text("Key: 13")) << session.Screen_Text();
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

}  // namespace
}  // namespace wirlo

// The program on a real pseudo-terminal: raw mode on the alternate screen,
// keys read whole, the size notice, the viewer handed a cooked terminal, and
// job control. The ways out are in ways_out_test.cc.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/wirlo_sandbox.h"

namespace wirlo {
namespace {

// Settings that skip the notes question, so a RIN summary asks only for the photo.
constexpr const char* Photo_Only_Settings = "---y--yy,";

class PtyHarnessTest : public ::testing::Test {
 protected:
  // Starts the program in the sandbox and waits for the main prompt.
  bool Start_Program() {
    if (!session.Start(box.Options())) return false;
    EXPECT_TRUE(Wait_Prompt(session, Main_Prompt_Plain)) << session.Screen_Text();
    return true;
  }
  // The terminal is given back: cooked modes, main screen, cursor shown.
  void Expect_Restored() {
    EXPECT_TRUE(session.Cooked_Mode());
    EXPECT_FALSE(session.Alternate_Screen());
    EXPECT_TRUE(session.Cursor_Visible());
    EXPECT_NE(session.Raw_Output().rfind("\x1b[?1049l"), std::string::npos);
  }
  // rin, 12, and yes to "View Photo?": PHOTO.DRV starts with ~RIN12.GIF.
  void Open_Photo_Of_RIN_12() {
    ASSERT_TRUE(Answer(session, Main_Prompt_Plain, "rin"));
    ASSERT_TRUE(Answer(session, Rin_Prompt, "12"));
    ASSERT_TRUE(Dismiss(session, "View Photo?", "y"));
  }
  // Back from the summary to the main prompt, then X.
  void Leave_Summary_And_Quit() {
    ASSERT_TRUE(Dismiss(session, " Displayed!"));
    ASSERT_TRUE(Answer(session, Rin_Prompt, "x"));
    ASSERT_TRUE(Quit(session));
    Expect_Restored();
  }

  WirloSandbox box;
  PtySession session;
};

#define START_OR_SKIP() \
  if (!Start_Program()) GTEST_SKIP() << "no pty: " << session.Error()

TEST_F(PtyHarnessTest, ShowsTheScreenInRawModeOnTheAlternateScreen) {
  START_OR_SKIP();
  EXPECT_TRUE(session.Alternate_Screen());
  EXPECT_FALSE(session.Cooked_Mode());
  EXPECT_EQ(
      session.Row_Trimmed(1), " \u2552" + [] {
        std::string s;
        for (int i = 0; i < 76; ++i) s += "\u2550";
        return s;
      }() + "\u2555");
  EXPECT_EQ(session.Row_Trimmed(2).substr(0, 4 + Banner_Start.size()), " \u2502" + Banner_Start);
  EXPECT_EQ(session.Foreground(2, 3), 7);
  EXPECT_EQ(session.Background(2, 3), 1);
  EXPECT_EQ(session.Background(20, 40), 1);
  // The cursor waits behind the prompt.
  EXPECT_EQ(session.Cursor_Row(), 4);
  EXPECT_EQ(session.Cursor_Column(), 2 + static_cast<int>(std::string(Main_Prompt_Plain).size()));
  // Code page 437 letters of the data show as their Unicode glyphs: the
  // first page of the names listing, held by the page pause.
  ASSERT_TRUE(Answer(session, Main_Prompt_Plain, "wait"));
  ASSERT_TRUE(Dismiss(session, "Display will pause when full"));
  ASSERT_TRUE(
      Answer(session, "Enter RIN, MRIN, NOTE, H (help), LOG, NOWAIT, or X (exit): ", "names"));
  ASSERT_TRUE(session.Wait_Until([&] { return Paused(session); })) << session.Screen_Text();
  EXPECT_NE(session.Screen_Text().find("Name_Token: M\u00FCller"), std::string::npos)
      << session.Screen_Text();
  EXPECT_EQ(session.Foreground(25, 51), 14);
  ASSERT_TRUE(Page_Through(session, "Total names:"));
  session.Send("\r");
  ASSERT_TRUE(Quit(session, "Enter RIN, MRIN, NOTE, H (help), LOG, NOWAIT, or X (exit): "));
}

TEST_F(PtyHarnessTest, KeysArriveWholeAndCrLfIsOneEnter) {
  START_OR_SKIP();
  // A UTF-8 letter is one cp437 key, a cursor key is one key the line
  // editor refuses (no "[A" echoed), and CR LF ends the line once: the LF
  // must not dismiss the popup.
  session.Send(
      "\xC3\xBC\x1b[Ab\x7f"
      "a\r\n");
  ASSERT_TRUE(Wait_Popup(session, "Invalid Command: \u00FCa")) << session.Screen_Text();
  EXPECT_EQ(session.Row(12).substr(0, 18 + 3 + 17 + 3),
            std::string(18, ' ') + "\u2502Invalid Command: \u00FCa");
  session.Wait_Quiet(300);
  EXPECT_NE(Popup_Text(session).find("Invalid Command: \u00FCa"), std::string::npos)
      << "the LF after CR was taken as a key:\n"
      << session.Screen_Text();
  session.Send("q");
  ASSERT_TRUE(Quit(session));
  Expect_Restored();
}

TEST_F(PtyHarnessTest, SmallTerminalShowsTheNoticeAndResizeRepaints) {
  START_OR_SKIP();
  session.Resize(60, 20);
  EXPECT_TRUE(session.Wait_For_Text("at least 80x25")) << session.Screen_Text();
  EXPECT_EQ(session.Screen_Text().find(Banner_Start), std::string::npos);
  session.Resize(100, 30);
  EXPECT_TRUE(Wait_Prompt(session, Main_Prompt_Plain)) << session.Screen_Text();
  EXPECT_EQ(session.Screen_Text().find("at least"), std::string::npos);
  // The grid stands at the top left; the rest stays blank.
  EXPECT_EQ(session.Row_Trimmed(2).substr(0, 4 + Banner_Start.size()), " \u2502" + Banner_Start);
  EXPECT_EQ(session.Row_Trimmed(27), "");
  EXPECT_EQ(session.Row(2).substr(session.Row(2).size() - 10), std::string(10, ' '));
  // Typing still works at the new size.
  ASSERT_TRUE(Quit(session));
}

TEST_F(PtyHarnessTest, ViewerGetsACookedTerminalAndTheScreenComesBack) {
  box.Write("wirlo.PRM", Photo_Only_Settings);
  // The viewer shows the modes it found and waits for a line, as a cooked
  // terminal delivers it.
  box.Write_Script("PHOTO.DRV",
                   "#!/bin/sh\necho \"viewer $1\"\nstty -a | tr ' ' '\\n' | grep -x -- '-*icanon'\n"
                   "read line\necho \"got $line\"\nexit 4\n");
  START_OR_SKIP();
  Open_Photo_Of_RIN_12();
  ASSERT_TRUE(session.Wait_For_Text("viewer ~RIN12.GIF")) << session.Screen_Text();
  EXPECT_FALSE(session.Alternate_Screen());
  EXPECT_TRUE(session.Wait_For_Text("\nicanon")) << session.Screen_Text();
  EXPECT_TRUE(session.Cooked_Mode());
  session.Send("done\r");
  ASSERT_TRUE(Wait_Popup(session, " Displayed!")) << session.Screen_Text();
  EXPECT_TRUE(session.Alternate_Screen());
  EXPECT_FALSE(session.Cooked_Mode());
  // Repainted whole: the banner is back and nothing of the viewer shows.
  EXPECT_EQ(session.Row_Trimmed(2).substr(0, 4 + Banner_Start.size()), " \u2502" + Banner_Start);
  EXPECT_EQ(session.Screen_Text().find("got done"), std::string::npos);
  Leave_Summary_And_Quit();
}

TEST_F(PtyHarnessTest, CtrlCInTheViewerEndsOnlyTheViewer) {
  box.Write("wirlo.PRM", Photo_Only_Settings);
  box.Write_Script("PHOTO.DRV", "#!/bin/sh\necho \"viewer $1\"\nread line\n");
  START_OR_SKIP();
  Open_Photo_Of_RIN_12();
  ASSERT_TRUE(session.Wait_For_Text("viewer ~RIN12.GIF")) << session.Screen_Text();
  session.Send("\x03");
  ASSERT_TRUE(Wait_Popup(session, " Displayed!")) << session.Screen_Text();
  Leave_Summary_And_Quit();
}

TEST_F(PtyHarnessTest, CtrlZGivesTheTerminalBackAndFgRepaints) {
  if (access("/bin/bash", X_OK) != 0) GTEST_SKIP() << "no /bin/bash for job control";
  PtyOptions options;
  options.argv = {"/bin/bash", "--norc", "--noprofile", "-i"};
  options.working_directory = box.Path();
  options.environment = Default_Environment();
  options.environment.push_back("PS1=prompt> ");
  if (!session.Start(options)) GTEST_SKIP() << "no pty: " << session.Error();
  ASSERT_TRUE(session.Wait_For_Text("prompt>")) << session.Screen_Text();
  session.Send("'" + box.Program() + "'\r");
  ASSERT_TRUE(Wait_Prompt(session, Main_Prompt_Plain)) << session.Screen_Text();
  session.Send("ab");
  ASSERT_TRUE(session.Wait_For_Text("(exit): ab")) << session.Screen_Text();
  session.Send("\x1a");  // Ctrl-Z
  ASSERT_TRUE(session.Wait_For_Text("Stopped")) << session.Screen_Text();
  EXPECT_FALSE(session.Alternate_Screen());
  EXPECT_TRUE(session.Cursor_Visible());
  session.Send("fg\r");
  // Repainted whole, the typed text included; the line goes on.
  ASSERT_TRUE(session.Wait_For_Text("(exit): ab")) << session.Screen_Text();
  EXPECT_TRUE(session.Alternate_Screen());
  EXPECT_EQ(session.Row_Trimmed(2).substr(0, 4 + Banner_Start.size()), " \u2502" + Banner_Start);
  session.Send("c\r");
  ASSERT_TRUE(Dismiss(session, "Invalid Command: abc"));
  ASSERT_TRUE(Wait_Prompt(session, Main_Prompt_Plain)) << session.Screen_Text();
  session.Send("x\r");
  ASSERT_TRUE(session.Wait_For_Text("See Ya!")) << session.Screen_Text();
  session.Send(" ");
  ASSERT_TRUE(session.Wait_Until([&] { return !session.Alternate_Screen(); }));
  session.Send("echo \"status $?\"\r");
  EXPECT_TRUE(session.Wait_For_Text("status 0")) << session.Screen_Text();
  session.Send("exit\r");
  EXPECT_TRUE(session.Wait_Exit().exited);
}

}  // namespace
}  // namespace wirlo

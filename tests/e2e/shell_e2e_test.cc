// Start-up and the global commands of the main prompt, typed on a pty:
// the settings variants, LOG with its questions and its file, TEST, the
// error popup and X.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <string>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/wirlo_sandbox.h"
#include "version.h"

namespace wirlo {
namespace {

// The main prompt with WAIT on and logging off; it offers the opposite of each current state.
constexpr const char* Nowait_Prompt = "Enter RIN, MRIN, NOTE, H (help), LOG, NOWAIT, or X (exit): ";

// Row 2 of a title bar: the field between the borders.
std::string Title_Field(const PtySession& s) {
  // The row is UTF-8 and the bar takes three bytes in it, hence bar.size() in the offsets below.
  // The outermost bars count as the borders; a row with none or just one gives an empty field.
  std::string row = s.Row(2);
  const std::string bar = "\u2502";
  size_t open = row.find(bar);
  size_t close = row.rfind(bar);
  if (open == std::string::npos || close == open) return "";
  return row.substr(open + bar.size(), close - open - bar.size());
}

// The log header's first line and its underline, for a name.
::testing::AssertionResult Is_Log_Header(const std::string& log, const std::string& name,
                                         std::string* rest) {
  // On success, rest receives what follows the two header lines; on failure it is left alone.
  size_t end1 = log.find('\n');
  if (end1 == std::string::npos) return ::testing::AssertionFailure() << "no header in: " << log;
  std::string header = log.substr(0, end1);
  std::regex form(" DOS paf LOG: " + name +
                  " initialized \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d");
  if (!std::regex_match(header, form)) return ::testing::AssertionFailure() << "header: " << header;
  std::string underline = " " + std::string(header.size() - 1, '-');
  // The underline is a blank and then dashes, as long as the header in all. Its newline is
  // compared too, so a longer underline fails, and so does a log that ends early.
  if (log.compare(end1 + 1, underline.size() + 1, underline + "\n") != 0)
    return ::testing::AssertionFailure() << "underline wrong in: " << log;
  *rest = log.substr(end1 + 1 + underline.size() + 1);
  return ::testing::AssertionSuccess();
}

// The seventh character of the settings decides the welcome and the eighth the instructions, where
// y skips the screen. "------yn," therefore skips the welcome and asks about instructions, and
// "w\r\n" is too short to skip either.
TEST(StartUpE2ETest, SettingsChooseTheScreensAndTheWaitMode) {
  struct Case {
    const char* name;
    const char* settings;  // "" : no settings file
    bool welcome;
    bool instructions;
    const char* prompt;
  } cases[] = {
      {"no settings file", "", true, true, Main_Prompt_Plain},
      {"skips welcome and instructions", "nnnyynyy,", false, false, Main_Prompt_Plain},
      {"W turns WAIT on", "W-----yy,", false, false, Nowait_Prompt},
      {"only w and CR LF", "w\r\n", true, true, Nowait_Prompt},
      {"eight y and CR LF", "yyyyyyyy\r\n", false, false, Main_Prompt_Plain},
      {"welcome skipped, instructions asked", "------yn,", false, true, Main_Prompt_Plain},
      {"instructions skipped, welcome shown", "------ny,", true, false, Main_Prompt_Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box(c.settings);
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    if (c.welcome) {
      // The title is looked for only in a complete frame, so the exact checks below don't read a
      // half-painted screen.
      ASSERT_TRUE(s.Wait_Until([&] {
        return Frame_Complete(s) && Title_Field(s).find("Welcome to Wirlo") != std::string::npos;
      })) << s.Screen_Text();
      // Centred: 30 blanks before the 16 characters, 30 after.
      EXPECT_EQ(Title_Field(s), std::string(30, ' ') + "Welcome to Wirlo" + std::string(30, ' '));
      // The 55 blanks put the first character of the text in column 56, where its colour is
      // checked next.
      EXPECT_EQ(s.Row_Trimmed(25), std::string(55, ' ') + "<Press ENTER to Proceed>");
      EXPECT_EQ(s.Foreground(25, 56), 14);
      s.Send(" ");
    }
    if (c.instructions) {
      ASSERT_TRUE(Wait_Prompt(s, Instructions_Question)) << s.Screen_Text();
      // The banner stands right-aligned in this one title bar.
      std::string field = Title_Field(s);
      EXPECT_EQ(field.substr(field.size() - 9), "Databases") << field;
      EXPECT_EQ(s.Cursor_Row(), 4);
      EXPECT_EQ(s.Cursor_Column(), 2 + 36);
      s.Send("\r");  // Enter skips the instruction screens
    }
    ASSERT_TRUE(Wait_Prompt(s, c.prompt)) << s.Screen_Text();
    // The cursor waits right behind the prompt: 2 + 59 = column 61 for the NOWAIT prompt.
    EXPECT_EQ(s.Cursor_Column(), 2 + static_cast<int>(std::string(c.prompt).size()));
    // The raw output keeps everything sent since the start, so this also catches a screen that
    // appeared briefly and was painted over, which the present screen could not show.
    EXPECT_EQ(s.Raw_Output().find("Welcome") != std::string::npos, c.welcome);
    EXPECT_EQ(s.Raw_Output().find("instructions?") != std::string::npos, c.instructions);
    ASSERT_TRUE(Quit(s, c.prompt));
  }
}

TEST(StartUpE2ETest, YesToInstructionsShowsTheFiveScreens) {
  WirloSandbox box("------yn,");
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  ASSERT_TRUE(Wait_Prompt(s, Instructions_Question)) << s.Screen_Text();
  s.Send("Y");
  const char* titles[] = {"Wirlo Cheat-Sheet", "Wirlo Version Release Notes",
                          "I am Researching the Following:", "Inside Wirlo", "Classifieds"};
  for (const char* title : titles) {
    // Each title is awaited before Enter is sent, so one key answers one screen and a missing or
    // misplaced screen is reported by its title.
    ASSERT_TRUE(s.Wait_Until([&] {
      return Frame_Complete(s) && Title_Field(s).find(title) != std::string::npos;
    })) << title
        << "\n"
        << s.Screen_Text();
    s.Send("\r");
  }
  ASSERT_TRUE(Quit(s));
}

TEST(LogCommandTest, LogsTheTestLinesByteForByte) {
  WirloSandbox box;
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "log"));
  ASSERT_TRUE(Wait_Popup(s, "Enter LOG name")) << s.Screen_Text();
  s.Send("run.log\r");
  ASSERT_TRUE(Dismiss(s, "Logging Enabled/Resumed"));
  ASSERT_TRUE(Answer(s, Nolog_Prompt, "test"));
  // This is the last of the test lines, so once it is there the rows above it can be read.
  ASSERT_TRUE(s.Wait_For_Text("This one goes to both (default)")) << s.Screen_Text();
  // The markers are part of the visible text here. The line meant for the output file has no row,
  // just as the screen-only line is absent from the log below.
  EXPECT_EQ(s.Row_Trimmed(4), "~s~This one goes just to the screen");
  EXPECT_EQ(s.Row_Trimmed(5), "~x~This one goes to both");
  EXPECT_EQ(s.Row_Trimmed(6), "This one goes to both (default)");
  s.Send(" ");
  ASSERT_TRUE(Dismiss(s, "Prompt?", "y"));
  ASSERT_TRUE(Dismiss(s, "You Pressed Y"));
  ASSERT_TRUE(Quit(s, Nolog_Prompt));
  std::string rest;
  std::string log = box.Read("run.log");
  ASSERT_TRUE(Is_Log_Header(log, "run.log", &rest));
  // The comparison covers everything after the header, so a stray blank, escape sequence or extra
  // line in the log fails the test.
  EXPECT_EQ(rest,
            "~o~This one goes just to the output file\n"
            "~x~This one goes to both\n"
            "This one goes to both (default)\n");
}

// NO_COLOR set: the screen in the terminal's own colours, popups included;
// the only attributes sent are bold and its end, for the popups' frames.
TEST(StartUpE2ETest, NoColorLeavesTheTerminalsOwnColours) {
  WirloSandbox box;
  PtyOptions options = box.Options();
  options.environment.push_back("NO_COLOR=1");
  // The terminal claims full colour as well, so NO_COLOR has to win over it.
  options.environment.push_back("COLORTERM=truecolor");
  PtySession s;
  WIRLO_START_OR_SKIP(s, options);
  ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "log"));
  ASSERT_TRUE(Wait_Popup(s, "Enter LOG name")) << s.Screen_Text();
  // The popup covers columns 19 to 57, so these points fall on its frame, inside it and on the
  // screen around it. Colour 16 is the terminal's own.
  for (int row : {1, 2, 4, 11, 12, 13, 25})
    for (int column : {1, 2, 19, 20, 40, 80}) {
      EXPECT_EQ(s.Foreground(row, column), 16) << row << "," << column;
      EXPECT_EQ(s.Background(row, column), 16) << row << "," << column;
    }
  const std::string& out = s.Raw_Output();
  // Walks through the escape sequences in the output. The parameters are skipped to reach the
  // final byte, and only those ending in m set attributes; cursor moves and mode switches are
  // passed over. "\x1b[22m" leaves "22", the end of bold.
  for (size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
    size_t end = out.find_first_not_of("0123456789;?", at + 2);
    if (end == std::string::npos || out[end] != 'm') continue;
    const std::string sgr = out.substr(at + 2, end - at - 2);
    EXPECT_TRUE(sgr == "0" || sgr == "1" || sgr == "22") << "SGR " << sgr;
  }
  EXPECT_NE(out.find("\x1b[1m\u2552\u2561Enter LOG name"), std::string::npos);
  s.Send("nc.log\r");
  ASSERT_TRUE(Dismiss(s, "Logging Enabled/Resumed"));
  ASSERT_TRUE(Quit(s, Nolog_Prompt));
}

// The names differ in case and path, so a check by exact spelling would let notes2.dat or
// ./MARR2.DAT through. All cases share one session, which means that each refusal must also lead
// back to the main prompt.
TEST(LogCommandTest, RefusesTheDatabaseFilesAndAnUnusableName) {
  struct Case {
    const char* name;
    bool exists;  // the replace question comes first
    const char* error;
  } cases[] = {
      {"INDIV2.DAT", true, "Error opening: INDIV2.DAT"},
      {"notes2.dat", true, "Error opening: notes2.dat"},
      {"./MARR2.DAT", true, "Error opening: ./MARR2.DAT"},
      {"", false, "Error opening: "},
      {"no/such/dir", false, "Error opening: no/such/dir"},
  };
  WirloSandbox box;
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "log"));
    ASSERT_TRUE(Wait_Popup(s, "Enter LOG name")) << s.Screen_Text();
    s.Send(std::string(c.name) + "\r");
    // A database file may be refused at once or after the replace question.
    ASSERT_TRUE(s.Wait_Until([&] {
      return Popup_Text(s).find("replace?") != std::string::npos ||
             Popup_Text(s).find("Error opening") != std::string::npos;
    })) << s.Screen_Text();
    if (Popup_Text(s).find("replace?") != std::string::npos) {
      // Only an unexpected question fails here: a database file that is refused without one passes
      // too.
      EXPECT_TRUE(c.exists);
      s.Send("y\r");
    }
    ASSERT_TRUE(Wait_Popup(s, c.error)) << s.Screen_Text();
    // The popup row is a border, 37 columns of text and a border, starting at column 19. "Error
    // opening: INDIV2.DAT" has 25 characters, so 12 blanks pad it, and 80 - 18 - 39 = 23 blanks
    // follow the popup.
    EXPECT_EQ(s.Row(12).substr(18), "\u2502" + std::string(c.error) +
                                        std::string(37 - std::string(c.error).size(), ' ') +
                                        "\u2502" + std::string(80 - 18 - 39, ' '));
    s.Send("\r");
  }
  // Logging stayed off: the prompt still offers LOG.
  ASSERT_TRUE(Quit(s));
  // An error popup alone would not show that the file survived, since opening it for writing could
  // already have emptied it; hence the comparison with the sample's bytes.
  for (const char* name : Database_Files)
    EXPECT_EQ(box.Read(name), Read_File(Sample_Database_Dir() + "/" + name)) << name;
}

TEST(LogCommandTest, ReplacesAnExistingFileOnlyOnYes) {
  WirloSandbox box;
  box.Write("old.log", "stale\n");
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "log"));
  ASSERT_TRUE(Wait_Popup(s, "Enter LOG name")) << s.Screen_Text();
  s.Send("old.log\r");
  // No (or only Enter) asks for a name again and leaves the file alone.
  ASSERT_TRUE(Dismiss(s, "LOG exists, replace? y/[n]", "\r"));
  ASSERT_TRUE(Wait_Popup(s, "Enter LOG name")) << s.Screen_Text();
  // Read while the program is still running, before the yes further down replaces the contents.
  EXPECT_EQ(box.Read("old.log"), "stale\n");
  s.Send("old.log\r");
  ASSERT_TRUE(Dismiss(s, "LOG exists, replace? y/[n]", "n\r"));
  ASSERT_TRUE(Wait_Popup(s, "Enter LOG name")) << s.Screen_Text();
  s.Send("old.log\r");
  ASSERT_TRUE(Dismiss(s, "LOG exists, replace? y/[n]", "Yes\r"));
  ASSERT_TRUE(Dismiss(s, "Logging Enabled/Resumed"));
  // NOLOG, then LOG again resumes without a question or a second header.
  ASSERT_TRUE(Answer(s, Nolog_Prompt, "nolog"));
  ASSERT_TRUE(Dismiss(s, "Logging Disabled"));
  ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "log"));
  ASSERT_TRUE(Dismiss(s, "Logging Enabled/Resumed"));
  ASSERT_TRUE(Quit(s, Nolog_Prompt));
  std::string rest;
  ASSERT_TRUE(Is_Log_Header(box.Read("old.log"), "old.log", &rest));
  // The header check starts at the first byte, so old contents kept in front would fail it. An
  // empty rest rules out old text behind the header and a second header from resuming.
  EXPECT_EQ(rest, "");
}

TEST(CommandLoopE2ETest, XSaysGoodbyeAndEndsAfterOneMoreKey) {
  WirloSandbox box;
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "X"));
  ASSERT_TRUE(s.Wait_Until([&] { return Frame_Complete(s) && s.Row_Trimmed(1) == "See Ya!"; }))
      << s.Screen_Text();
  // In the terminal's own colours, on an otherwise empty screen.
  EXPECT_EQ(s.Foreground(1, 1), 16);
  EXPECT_EQ(s.Background(1, 1), 16);
  // The text and its newline plus 24 empty rows make up the 25 rows of the screen.
  EXPECT_EQ(s.Screen_Text(), "See Ya!\n" + std::string(24, '\n'));
  // The timeout is the wanted result: the program must still be waiting for a key.
  EXPECT_TRUE(s.Wait_Exit(300).timed_out) << "ended before the last key";
  s.Send("\r");
  PtyExit e = s.Wait_Exit();
  EXPECT_TRUE(e.exited);
  EXPECT_EQ(e.code, 0);
  // Checked after the exit, when the program has had its chance to leave the alternate screen and
  // put the line mode back.
  EXPECT_FALSE(s.Alternate_Screen());
  EXPECT_TRUE(s.Cooked_Mode());
}

// The expected texts end in CR LF because the terminal line turns each newline into that pair.
// They are compared as beginnings only, so some stop in the middle of a message. Code 2 stands for
// wrong arguments and 1 for a folder that can't be entered.
TEST(CommandLineTest, HelpVersionAndBadArgumentsAnswerWithoutTheScreen) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* starts;
  } cases[] = {
      {"help", {"--help"}, 0, "Usage: wirlo [OPTION]... [FOLDER]\r\n"},
      {"version", {"--version"}, 0, "wirlo (Wirlo) " WIRLO_VERSION "\r\n"},
      {"unknown option",
       {"-x"},
       2,
       "wirlo: unknown option -x (usage: wirlo [--help] [--version] "
       "[--log-encoding=utf-8|cp437] [FOLDER])\r\n"},
      {"unknown log encoding",
       {"--log-encoding=latin1"},
       2,
       "wirlo: the log encoding is utf-8 or cp437, not \"latin1\" (usage: "},
      {"two folders", {".", "."}, 2, "wirlo: only one database folder can be given ("},
      {"a folder that is not there",
       {"nowhere"},
       1,
       "wirlo: cannot enter nowhere: No such file or directory\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box;
    PtyOptions options = box.Options();
    options.argv.insert(options.argv.end(), c.args.begin(), c.args.end());
    PtySession s;
    WIRLO_START_OR_SKIP(s, options);
    // No key is sent, so the program has to end by itself.
    PtyExit e = s.Wait_Exit();
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.code, c.code);
    // With position 0, rfind can match only at the very start of the output.
    EXPECT_EQ(s.Raw_Output().rfind(c.starts, 0), 0u) << s.Raw_Output();
    EXPECT_EQ(s.Raw_Output().find("\x1b["), std::string::npos) << "the screen was drawn";
  }
}

// wirlo FOLDER from elsewhere, with the settings in the user's own folder
// (XDG_CONFIG_HOME) since none lie beside the program.
TEST(StartUpTest, FolderArgumentAndTheUsersSettingsFile) {
  WirloSandbox box("");
  // mkdir makes one level at a time, so the outer folder comes first.
  ASSERT_EQ(mkdir(box.File("config").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(box.File("config/wirlo").c_str(), 0700), 0);
  box.Write("config/wirlo/wirlo.PRM", "---yy-yy,");  // no questions, no start-up screens
  PtyOptions options = box.Options();
  // Starting in the root folder leaves the argument as the only pointer to the database.
  options.working_directory = "/";
  options.argv.push_back(box.Path());
  PtySession s;
  WIRLO_START_OR_SKIP(s, options);
  ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "rin"));
  ASSERT_TRUE(Answer(s, Rin_Prompt, "12"));
  // The popup follows the number directly. Without the user's settings, the welcome and the
  // instructions question would have come up before the main prompt, so getting here shows that
  // the file was found.
  ASSERT_TRUE(Wait_Popup(s, " Displayed!")) << s.Screen_Text();
  EXPECT_NE(s.Screen_Text().find("RIN: 12    Heinrich Henry M\u00fcller"), std::string::npos)
      << s.Screen_Text();
  EXPECT_EQ(s.Raw_Output().find("Welcome to Wirlo"), std::string::npos);
  s.Send("\r");
  ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
  ASSERT_TRUE(Quit(s));
}

}  // namespace
}  // namespace wirlo

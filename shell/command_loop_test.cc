/*
 * Runs the program on a fake platform with a string of keys and checks the screens, the popups and
 * the fake files. In a key string \r ends a typed line, and a single letter after it mostly closes
 * a popup or passes a wait; when the keys run out, input ends and the program shuts down.
 * Find_Popup and Find_Text give the index of a kept screen, and At reads text from it by row,
 * column and width. Tests with a table make a new ShellRun for each case, so that files, settings
 * and log state do not carry over.
 */
#include "shell/command_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/shell_test_support.h"

namespace wirlo {
namespace {

// 57 characters long; NOLOG or NOWAIT in place of LOG or WAIT adds two, hence the widths 57 and 59
// in the tests.
constexpr const char* Plain_Prompt = "Enter RIN, MRIN, NOTE, H (help), LOG, WAIT, or X (exit): ";
// What a log typed as a.log starts with, at the time the fake clock gives. The tests of failed
// writes also use its size to set how many bytes may be written.
constexpr const char* Log_Header =
    " DOS paf LOG: a.log initialized 07/03/94 14:05:09\n"
    " ------------------------------------------------\n";

// Builds a name file of 21-byte records. The first record is all zeros, so the first token is
// number 1; each token starts at byte 2 of its record and zeros fill the rest. {"SMITH", "Anna"}
// gives 63 bytes, with SMITH at 23 and Anna at 44. A token may have at most 19 characters, or its
// record grows and the ones after it shift.
std::string Name_File_With(std::initializer_list<const char*> tokens) {
  std::string bytes(21, '\0');
  for (const char* token : tokens) {
    std::string record(21, '\0');
    record.replace(2, std::string(token).size(), token);
    bytes += record;
  }
  return bytes;
}

using Lines = std::vector<std::string>;

struct CommandLoopTest : ShellTest {};

// The line must match a command word exactly, so a blank on either side makes "rin" unknown. The
// last three rows are words whose switch is already in that state: their table row does not apply
// and the search falls through to the invalid command.
TEST_F(CommandLoopTest, UnknownCommandsShowInvalidCommandWithTheLowerCasedLine) {
  struct Case {
    const char* name;
    std::string settings;
    std::string typed;
    // The popup has room for 37 characters: "Invalid Command: " takes 17, which leaves 20 of the
    // 25 letters typed.
    std::string shown;  // the error popup's text, blanks on the right dropped
  } cases[] = {
      {"empty line", Quiet_Settings, "", "Invalid Command:"},
      {"blank before", Quiet_Settings, " rin", "Invalid Command:  rin"},
      {"blank after", Quiet_Settings, "rin ", "Invalid Command: rin"},
      {"lower-cased", Quiet_Settings, "HeLLo", "Invalid Command: hello"},
      {"cut at 37 columns", Quiet_Settings, "abcdefghijklmnopqrstuvwxy",
       "Invalid Command: abcdefghijklmnopqrst"},
      {"wait while on", "W-----yy-", "wait", "Invalid Command: wait"},
      {"nowait while off", Quiet_Settings, "nowait", "Invalid Command: nowait"},
      {"nolog while off", Quiet_Settings, "nolog", "Invalid Command: nolog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun run;
    run.fake.files.Put(Settings_Path, c.settings);
    // Enter ends the command and k closes the error popup; input then ends at the next prompt.
    EXPECT_EQ(run.Run(c.typed + "\rk"), 0);
    EXPECT_EQ(run.popups, Lines{"err: " + c.shown});
    size_t shown = run.Find_Popup("err: " + c.shown);
    // The vertical frame line of code page 437, just left of the popup's text.
    EXPECT_EQ(run.At(shown, 12, 19, 1), "\xB3");
    EXPECT_EQ(run.At(shown, 4, 2, 12), "Enter RIN, M");  // the prompt stays behind the popup
  }
}

TEST_F(CommandLoopTest, WaitAndNowaitSwitchThePauseAndThePrompt) {
  // Each k closes a popup; the last Enter is typed at the prompt drawn after the second one.
  EXPECT_EQ(Run("wait\rknowait\rk\r"), 0);
  EXPECT_EQ(popups,
            (Lines{"err: Display will pause when full", "err: Display will NOT pause when full"}));
  EXPECT_EQ(At(0, 4, 2, 57), Plain_Prompt);
  // The prompt after each switch, drawn once its popup is gone.
  size_t on = Find_Popup("err: Display will pause when full");
  EXPECT_EQ(At(on + 1, 4, 2, 59), "Enter RIN, MRIN, NOTE, H (help), LOG, NOWAIT, or X (exit): ");
  // The search starts at the first popup's screen, so it finds a later one.
  size_t off = Find_Popup("err: Display will NOT pause when full", on);
  EXPECT_EQ(At(off + 1, 4, 2, 57), Plain_Prompt);
  EXPECT_FALSE(app.report.Wait_Mode);
}

TEST_F(CommandLoopTest, XEndsWithSeeYaAndStatusZero) {
  // Both cases work because the loop lower-cases the line before it looks it up.
  for (const char* x : {"x", "X"}) {
    SCOPED_TRACE(x);
    ShellRun run;
    // The z is for the goodbye: were it not read, one key would be left over.
    EXPECT_EQ(run.Run(std::string(x) + "\rz"), 0);
    EXPECT_EQ(run.fake.keys.Left(), 0u);  // the goodbye waited for its key
    ASSERT_FALSE(run.screens.empty());
    const ScreenGrid& at_goodbye = run.screens.back();
    EXPECT_EQ(at_goodbye.Text_At(1, 1, 10), "See Ya!   ");
    // Default colours and a blank second row show that the title bar and the prompt were cleared
    // away before the goodbye.
    EXPECT_EQ(at_goodbye.At(1, 1).Fg, Colour_Default);
    EXPECT_EQ(at_goodbye.At(1, 1).Bg, Colour_Default);
    EXPECT_EQ(at_goodbye.Text_At(2, 1, 80), std::string(80, ' '));
  }
}

TEST_F(CommandLoopTest, TestCommandShowsThreeLinesAndLogsThree) {
  // log, name, popup key; test, key after the lines, y, popup key; then input ends.
  EXPECT_EQ(Run("log\ra.log\rktest\rky"), 0);
  // Each test line begins with its marker twice. The first is taken off as the routing and the
  // second stays as text, so "~s~~s~This" shows as "~s~This".
  size_t lines_shown = Find_Text(4, 1, "~s~This one goes just to the screen");
  EXPECT_EQ(At(lines_shown, 4, 1, 76), Padded("~s~This one goes just to the screen", 75) + " ");
  // The line meant for the log alone takes no row on the screen, so the third line printed stands
  // on row 5.
  EXPECT_EQ(At(lines_shown, 5, 1, 75), Padded("~x~This one goes to both", 75));
  EXPECT_EQ(At(lines_shown, 6, 1, 75), Padded("This one goes to both (default)", 75));
  EXPECT_EQ(At(lines_shown, 7, 1, 75), std::string(75, ' '));
  // The yes/no question stands on a cleared report area.
  size_t asked = Find_Popup("ask: Prompt?", lines_shown);
  EXPECT_EQ(At(asked, 4, 1, 75), std::string(75, ' '));
  // The question is set into the top frame line, between the code page 437 frame characters.
  EXPECT_EQ(At(asked, 11, 29, 11), "\xD5\xB5Prompt?\xC6\xCD");
  // The line meant for the screen alone is missing here, and the other three are in the order they
  // were printed.
  EXPECT_EQ(fake.files.Get("a.log"), std::string(Log_Header) +
                                         "~o~This one goes just to the output file\n"
                                         "~x~This one goes to both\n"
                                         "This one goes to both (default)\n");
}

// Only y in either case counts as yes; Enter counts as no.
TEST_F(CommandLoopTest, TestCommandAnswers) {
  struct Case {
    char key;
    const char* message;
  } cases[] = {{'y', "You Pressed Y"},
               {'Y', "You Pressed Y"},
               {'n', "You Did NOT Press Y"},
               {'\r', "You Did NOT Press Y"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ShellRun run;
    // The k passes the wait after the printed lines, then comes the answer, and m closes the
    // message.
    run.Run(std::string("test\rk") + c.key + "m");
    std::string message = c.message;
    EXPECT_EQ(run.popups, (Lines{"ask: Prompt?", "msg: " + message}));
    // The column of the left frame line, one before the centred text. "You Pressed Y" has 13
    // characters: (80 - 13) / 2 is 33, so the frame is at 32 and 15 columns are compared.
    int left = (80 - static_cast<int>(message.size())) / 2 - 1;
    EXPECT_EQ(
        run.At(run.Find_Popup("msg: " + message), 12, left, static_cast<int>(message.size()) + 2),
        "\xB3" + message + "\xB3");
    // The one file is the settings file.
    EXPECT_EQ(run.fake.files.files.size(), 1u);  // no log written with logging off
  }
}

TEST_F(CommandLoopTest, LogAsksForANameAndWritesTheHeader) {
  EXPECT_EQ(Run("log\ra.log\rk"), 0);
  EXPECT_EQ(popups, (Lines{"text: Enter LOG name", "msg: Logging Enabled/Resumed"}));
  // The literal is split after \xB5 because the E of "Enter" is a hex digit and would be read as
  // part of the escape.
  EXPECT_EQ(At(Find_Popup("text: Enter LOG name"), 11, 19, 17),
            "\xD5\xB5"
            "Enter LOG name\xC6");
  EXPECT_EQ(At(Find_Popup("msg: Logging Enabled/Resumed"), 12, 28, 23), "Logging Enabled/Resumed");
  EXPECT_EQ(fake.files.Get("a.log"), Log_Header);
  EXPECT_TRUE(app.report.Log_Opened);
  EXPECT_EQ(app.report.Log_Name, "a.log");
}

// A name typed with "~/" is a file in the home folder; the header and the
// messages keep the name as typed.
TEST_F(CommandLoopTest, LogNameWithATildeIsInTheHomeFolder) {
  struct Case {
    const char* name;
    const char* home;
    const char* typed;
    const char* file;   // where the log is made, null for none
    const char* popup;  // the last one
  } cases[] = {
      {"home folder", "/home/ann", "~/a.log", "/home/ann/a.log", "msg: Logging Enabled/Resumed"},
      {"home ends in a slash", "/home/ann/", "~/a.log", "/home/ann/a.log",
       "msg: Logging Enabled/Resumed"},
      {"no slash after the tilde", "/home/ann", "~a.log", "~a.log", "msg: Logging Enabled/Resumed"},
      {"no home folder known", "", "~/a.log", "~/a.log", "msg: Logging Enabled/Resumed"},
      {"a PAF file there is refused", "/home/ann", "~/indiv2.dat", nullptr,
       "err: Error opening: ~/indiv2.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun run;
    // Set before the run, as main does, since the log command reads it when a name is typed.
    run.app.Home_Folder = c.home;
    EXPECT_EQ(run.Run(std::string("log\r") + c.typed + "\rk"), 0);
    EXPECT_EQ(run.popups.back(), c.popup);
    if (c.file == nullptr) {
      EXPECT_EQ(run.fake.files.files.size(), 1u);  // the settings file alone
      continue;
    }
    // " DOS paf LOG: " has 14 characters, so the comparison ends right after the name and leaves
    // the time out.
    EXPECT_EQ(run.fake.files.Get(c.file).substr(0, 14 + std::strlen(c.typed)),
              std::string(" DOS paf LOG: ") + c.typed);
  }
  // An existing file there is asked about first.
  ShellRun run;
  run.app.Home_Folder = "/home/ann";
  run.fake.files.Put("/home/ann/a.log", "old\n");
  // The n leads back to the name question, where b.log is accepted; the existing file must keep
  // its content.
  EXPECT_EQ(run.Run("log\r~/a.log\rn\rb.log\rk"), 0);
  EXPECT_GT(run.Seen(11, 21, "LOG exists, replace? y/[n]"), 0);
  EXPECT_EQ(run.fake.files.Get("/home/ann/a.log"), "old\n");
}

TEST_F(CommandLoopTest, LogPromptOffersNologWhileLogging) {
  EXPECT_EQ(Run("log\ra.log\rk\r"), 0);
  // The screen after the popup's is the prompt drawn by the next pass of the loop.
  EXPECT_EQ(At(Find_Popup("msg: Logging Enabled/Resumed") + 1, 4, 2, 59),
            "Enter RIN, MRIN, NOTE, H (help), NOLOG, WAIT, or X (exit): ");
}

// Only the first letter of the reply counts, so "yes" replaces as "y" does. An empty reply is no,
// and a no asks for another name instead of giving up.
TEST_F(CommandLoopTest, LogOverAnExistingFile) {
  struct Case {
    const char* name;
    std::string keys;
    const char* a_log;  // afterwards
    const char* b_log;
  } cases[] = {
      {"yes replaces", "log\ra.log\ryes\rk", Log_Header, nullptr},
      {"Y replaces", "log\ra.log\rY\rk", Log_Header, nullptr},
      {"n asks again", "log\ra.log\rn\rb.log\rk", "old\n", " DOS paf LOG: b.log"},
      {"Enter asks again", "log\ra.log\r\rb.log\rk", "old\n", " DOS paf LOG: b.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun run;
    run.fake.files.Put("a.log", "old\n");
    EXPECT_EQ(run.Run(c.keys), 0);
    EXPECT_GT(run.Seen(11, 21, "LOG exists, replace? y/[n]"), 0);
    // The whole content is compared: a replaced log holds the header alone, with nothing of "old"
    // before or after it.
    EXPECT_EQ(run.fake.files.Get("a.log"), c.a_log);
    if (c.b_log) {
      // 19 characters are the 14 before the name and the 5 of "b.log".
      EXPECT_EQ(run.fake.files.Get("b.log").substr(0, 19), c.b_log);
    }
    EXPECT_TRUE(run.app.report.Log_Opened);
    EXPECT_TRUE(run.app.report.Log_Mode);
  }
}

// A refused name ends the command at once, without a second question. "indiv2.dat" is refused
// although the file is INDIV2.DAT, as case does not matter for the database names.
TEST_F(CommandLoopTest, LogNamesThatCannotBeUsedLeaveLoggingOff) {
  struct Case {
    const char* name;
    std::string typed;
    std::string error;
  } cases[] = {
      {"empty name", "", "Error opening:"},
      {"a PAF file", "indiv2.dat", "Error opening: indiv2.dat"},
      {"another PAF file", "NOTES2.DAT", "Error opening: NOTES2.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun run;
    run.fake.files.Put("INDIV2.DAT", std::string(92 * 2, 'i'));
    run.fake.files.Put("NOTES2.DAT", std::string(256, 'n'));
    EXPECT_EQ(run.Run("log\r" + c.typed + "\rk"), 0);
    EXPECT_EQ(run.popups, (Lines{"text: Enter LOG name", "err: " + c.error}));
    EXPECT_FALSE(run.app.report.Log_Opened);
    EXPECT_FALSE(run.app.report.Log_Mode);
    // The refusal must come before anything is opened for writing, so both database files keep
    // every byte.
    EXPECT_EQ(run.fake.files.Get("INDIV2.DAT"), std::string(92 * 2, 'i'));
    EXPECT_EQ(run.fake.files.Get("NOTES2.DAT"), std::string(256, 'n'));
  }
}

// A log that could not be created leaves Log_File null, and that is what makes the next LOG ask
// for a name.
TEST_F(CommandLoopTest, LogCreateFailureAsksForANameNextTime) {
  fake.files.fail_create = true;
  EXPECT_EQ(Run("log\ra.log\rklog\rb.log\rk"), 0);
  EXPECT_EQ(popups, (Lines{"text: Enter LOG name", "err: Error opening: a.log",
                           "text: Enter LOG name", "err: Error opening: b.log"}));
  EXPECT_FALSE(app.report.Log_Opened);
}

TEST_F(CommandLoopTest, NologThenLogResumesTheSameFileWithoutANewHeader) {
  // In order: open the log, switch it off, run the test, switch it on, run the test again. After
  // each "test" the k passes the wait, n answers the question and m closes the message. The second
  // "log" is followed by k alone, as no name is asked.
  EXPECT_EQ(Run("log\ra.log\rknolog\rktest\rknmlog\rktest\rknm"), 0);
  EXPECT_EQ(Seen(12, 32, "Logging Disabled"), 1);
  EXPECT_EQ(Seen(12, 28, "Logging Enabled/Resumed"), 2);
  // Only the first LOG asked for a name.
  EXPECT_EQ(std::count(popups.begin(), popups.end(), "text: Enter LOG name"), 1);
  // One header and one set of lines: the first test ran with logging off, and resuming neither
  // cleared the file nor wrote a second header.
  EXPECT_EQ(fake.files.Get("a.log"), std::string(Log_Header) +
                                         "~o~This one goes just to the output file\n"
                                         "~x~This one goes to both\n"
                                         "This one goes to both (default)\n");
  EXPECT_TRUE(app.report.Log_Mode);
}

TEST_F(CommandLoopTest, AFailedLogWriteIsShownOnceAndLoggingStops) {
  // The header fits with 3 bytes to spare, so opening succeeds and the first line of the test is
  // the write that fails.
  fake.files.write_budget = static_cast<long>(std::string(Log_Header).size()) + 3;
  // E closes the error popup, k passes the wait, n answers the question and m closes its message.
  // The Enter is then an empty command and q closes its popup.
  EXPECT_EQ(Run("log\ra.log\rktest\rEknm\rq"), 0);
  // One error popup, then the test's own question again: the keys that
  // follow answer it.
  EXPECT_EQ(popups, (Lines{"text: Enter LOG name", "msg: Logging Enabled/Resumed",
                           "err: Error writing: a.log", "ask: Prompt?", "msg: You Did NOT Press Y",
                           "err: Invalid Command:"}));
  // The failure switched logging off, so the later lines are not tried and bring no second error
  // popup.
  EXPECT_FALSE(app.report.Log_Mode);
  // Nothing of the line that failed stays in the file, not even the 3 bytes there was room for.
  EXPECT_EQ(fake.files.Get("a.log"), Log_Header);
  // The screen lines of the test still came.
  EXPECT_EQ(Seen(6, 1, "This one goes to both (default)"), 1);
}

// After a failed write closed the log, LOG asks for a name again: here the
// same one, replaced once there is room.
TEST_F(CommandLoopTest, AfterAFailedWriteLogAsksForANameAgain) {
  fake.files.write_budget = static_cast<long>(std::string(Log_Header).size()) + 3;
  // The write limit is lifted when the name is asked for the second time, before the log is opened
  // again, so the first failure still happens.
  fake.keys.on_key = [this](int) {
    Keep(grid);
    if (std::count(popups.begin(), popups.end(), "text: Enter LOG name") == 2)
      fake.files.write_budget = -1;
  };
  // The blanks close the message of the test. The second "log" needs a y because the failed log is
  // still there as a.log.
  EXPECT_EQ(Run("log\ra.log\rktest\rEkn log\ra.log\ry\rktest\rkn "), 0);
  EXPECT_EQ(std::count(popups.begin(), popups.end(), "err: Error writing: a.log"), 1);
  EXPECT_EQ(std::count(popups.begin(), popups.end(), "text: LOG exists, replace? y/[n]"), 1);
  // The new log starts afresh: one header, then the lines of the second test only.
  EXPECT_EQ(fake.files.Get("a.log"), std::string(Log_Header) +
                                         "~o~This one goes just to the output file\n"
                                         "~x~This one goes to both\n"
                                         "This one goes to both (default)\n");
}

TEST_F(CommandLoopTest, EndOfInputShutsDownWithTheLogComplete) {
  fake.files.Put("NAME2.DAT", Name_File_With({"SMITH", "Anna"}));
  // Input ends while the popup with the total waits for its key, so the listing stops there. The
  // lines already printed must still be in the log, and the log must be closed.
  EXPECT_EQ(Run("log\ra.log\rknames\r"), 0);
  EXPECT_EQ(grid.Text_At(1, 1, 7), "See Ya!");
  // The two lines with a single blank and the two rules go to the log only. The total is shown in
  // a popup and is not logged.
  EXPECT_EQ(fake.files.Get("a.log"), std::string(Log_Header) +
                                         " \n \n --------------- Names Listing --------------\n"
                                         " Name_Pointer: 1   Name_Token: SMITH\n"
                                         " Name_Pointer: 2   Name_Token: Anna\n"
                                         " ------------ End of Names Listing ----------\n");
  EXPECT_EQ(app.report.Log_File, nullptr);  // closed
}

TEST_F(CommandLoopTest, NamesListsEveryTokenThenTheTotal) {
  // An empty token still has its own record, so it is listed and counted, and the one after it is
  // number 3.
  fake.files.Put("NAME2.DAT", Name_File_With({"SMITH", "", "ABCDEFGHIJKLMNOPQ"}));
  EXPECT_EQ(Run("names\rk"), 0);
  // Found by the start of its text, as the seconds at the end depend on the clock.
  size_t summary = Find_Text(12, 22, "Total names: ");
  EXPECT_EQ(At(summary, 2, 3, 10), "Wirlo 1.0 ");  // the title bar was drawn again
  // The heading goes to the log only, so the first name stands on the first row of the report
  // area.
  EXPECT_EQ(At(summary, 4, 1, 75), Padded(" Name_Pointer: 1   Name_Token: SMITH", 75));
  EXPECT_EQ(At(summary, 5, 1, 75), Padded(" Name_Pointer: 2   Name_Token: ", 75));
  EXPECT_EQ(At(summary, 6, 1, 75), Padded(" Name_Pointer: 3   Name_Token: ABCDEFGHIJKLMNOPQ", 75));
  EXPECT_EQ(At(summary, 12, 22, 26), "Total names: 3  Run Time: ");
  EXPECT_EQ(At(summary, 14, 77, 3), "   ");  // the gauge is gone
  // The listing clears the report area after the popup closes, so the next report starts its count
  // of lines from 0.
  EXPECT_EQ(app.report.Report_Line_Count, 0);
}

// Without the file the count is 0, so the loop in Names_Listing does not run and its count - 1 is
// never worked out, which for an unsigned 0 would wrap.
TEST_F(CommandLoopTest, NamesWithoutANameFileListsNothing) {
  EXPECT_EQ(Run("names\rk"), 0);
  size_t summary = Find_Text(12, 22, "Total names: ");
  EXPECT_EQ(At(summary, 4, 1, 75), std::string(75, ' '));
  EXPECT_EQ(At(summary, 12, 22, 26), "Total names: 0  Run Time: ");
}

TEST_F(CommandLoopTest, HelpShowsTheCheatSheetThenTheLoopRedraws) {
  EXPECT_EQ(Run("h\rk\r"), 0);
  size_t help = Find_Text(2, 32, "Wirlo Cheat-Sheet");
  // An index below the number of kept screens means the cheat sheet was found, and At can use it.
  EXPECT_LT(help, screens.size());
  EXPECT_EQ(At(help + 1, 4, 2, 57), Plain_Prompt);
}

// The three spellings reach the same table row, because the line is lower-cased before the search.
TEST_F(CommandLoopTest, ReportMenusAreEnteredWhateverTheCase) {
  for (const char* command : {"rin", "Rin", "RIN"}) {
    SCOPED_TRACE(command);
    ShellRun run;
    EXPECT_EQ(run.Run(std::string(command) + "\rx\r"), 0);
    EXPECT_GT(run.Seen(4, 2, "Enter a Valid RIN"), 0);
  }
}

// The prompt reads 80 characters at most: the last five of the 85 typed are dropped, and Enter
// still ends the line.
TEST_F(CommandLoopTest, APromptLineTakesAtMostEightyCharacters) {
  EXPECT_EQ(Run(std::string(85, 'q') + "\r"), 0);
  EXPECT_EQ(app.Command_Text, std::string(80, 'q'));
}

// The prompt depends on the two switches alone, so a report channel on a bare console is enough
// and no program is run. The table covers all four combinations.
TEST(MainPromptTest, OffersTheSwitchesThatApply) {
  FakePlatform fake;
  ScreenGrid grid;
  Console console(grid, fake.keys, fake.display);
  ReportChannel report(console);
  struct Case {
    bool log, wait;
    const char* prompt;
  } cases[] = {
      {false, false, "Enter RIN, MRIN, NOTE, H (help), LOG, WAIT, or X (exit): "},
      {true, false, "Enter RIN, MRIN, NOTE, H (help), NOLOG, WAIT, or X (exit): "},
      {false, true, "Enter RIN, MRIN, NOTE, H (help), LOG, NOWAIT, or X (exit): "},
      {true, true, "Enter RIN, MRIN, NOTE, H (help), NOLOG, NOWAIT, or X (exit): "},
  };
  for (const Case& c : cases) {
    report.Log_Mode = c.log;
    report.Wait_Mode = c.wait;
    EXPECT_EQ(Main_Prompt(report), c.prompt);
  }
}

}  // namespace
}  // namespace wirlo

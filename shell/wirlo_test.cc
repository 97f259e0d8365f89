/*
 * Runs the program from start-up to shutdown over fake services and checks what was on the screen
 * at each key read. ShellRun types the keys, calls Run_Wirlo and keeps a copy of the grid per key,
 * so the index of a kept screen is the number of keys read before it. The settings file must be in
 * place before the run, because start-up reads it once. Later tests cover the stop signal, the
 * order of shutdown, and the console's links to the database host and the log.
 */
#include "shell/wirlo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell_test_support.h"

namespace wirlo {
namespace {

constexpr const char* Question = "Would you like instructions? (y/n): ";

// The centred title of a kept screen, blanks trimmed.
std::string Title(const ScreenGrid& screen) {
  // Row 2 from column 3, 76 cells: the inside of the title frame.
  std::string field = screen.Text_At(2, 3, 76);
  size_t first = field.find_first_not_of(' ');
  // A blank row has no first character to cut from.
  if (first == std::string::npos) return "";
  return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

struct StartUpTest : ShellTest {};

// The first character turns on waiting, the seventh skips the welcome and the eighth the question.
// "W" has just one, so both screens still appear.
TEST_F(StartUpTest, SettingsDecideWelcomeInstructionsAndWait) {
  struct Case {
    const char* name;
    bool present;
    std::string settings;
    bool welcome, question, wait;
  } cases[] = {
      {"no settings file", false, "", true, true, false},
      {"W", true, "W", true, true, true},
      {"w and CR LF", true, "w\r\n", true, true, true},
      {"eight y and CR LF", true, "yyyyyyyy\r\n", false, false, false},
      {"other first character", true, "x-----yy-", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun run;
    // ShellRun has already put its quiet settings there; without this the case with no file would
    // read them.
    run.fake.files.files.erase(Settings_Path);
    if (c.present) run.fake.files.Put(Settings_Path, c.settings);
    // A key for the welcome screen, "n" for the question, then X.
    std::string keys;
    // One key per expected screen keeps keys and kept screens in step; i below walks through them
    // in the same order.
    if (c.welcome) keys += "k";
    if (c.question) keys += "n";
    EXPECT_EQ(run.Run(keys + "x\r"), 0);
    const std::vector<ScreenGrid>& seen = run.screens;
    size_t i = 0;
    if (c.welcome) {
      ASSERT_LT(i, seen.size());
      EXPECT_EQ(Title(seen[i++]), "Welcome to Wirlo");
    }
    if (c.question) {
      ASSERT_LT(i, seen.size());
      // Right-aligned banner, the question at row 4, column 2.
      std::string banner = Banner_Text;
      // The banner ends in column 78 whatever its length, and the extra cell read is the frame in
      // column 79.
      EXPECT_EQ(seen[i].Text_At(2, 79 - banner.size(), banner.size() + 1), banner + "\xB3");
      EXPECT_EQ(seen[i].Text_At(4, 1, 37), std::string(" ") + Question);
      ++i;
    }
    ASSERT_LT(i, seen.size());
    // The prompt offers the opposite of the current mode: NOWAIT while waiting is on.
    std::string prompt = c.wait ? "Enter RIN, MRIN, NOTE, H (help), LOG, NOWAIT, or X (exit): "
                                : "Enter RIN, MRIN, NOTE, H (help), LOG, WAIT, or X (exit): ";
    EXPECT_EQ(seen[i].Text_At(4, 2, static_cast<int>(prompt.size())), prompt);
    EXPECT_EQ(run.app.report.Wait_Mode, c.wait);
  }
}

// The CR LF is read as one LF, which lands in the ninth place, the export delimiter.
TEST_F(StartUpTest, EightYSettingsKeepTheLineFeedAsDelimiter) {
  fake.files.Put(Settings_Path, "yyyyyyyy\r\n");
  Run("x\r");
  EXPECT_EQ(app.settings.Export_Delimiter(), '\n');
  EXPECT_FALSE(Setting_Is(app.settings.List_Family(), 'n'));
  EXPECT_TRUE(Setting_Is(app.settings.Skip_Notes_Question(), 'y'));
  EXPECT_TRUE(Setting_Is(app.settings.Skip_Photo_Question(), 'y'));
}

TEST_F(StartUpTest, YesToTheInstructionsShowsFiveScreens) {
  for (char yes : {'y', 'Y'}) {
    SCOPED_TRACE(std::string(1, yes));
    ShellRun run;
    // Seven characters leave the eighth value at -1, which is not y, so the question is asked as
    // well.
    run.fake.files.Put(Settings_Path, "-------");  // welcome and question
    // Kept screens: 0 is the welcome, 1 the question, 2 to 6 the five screens, and 7 the main
    // prompt.
    EXPECT_EQ(run.Run(std::string("k") + yes + "12345x\r"), 0);
    // The welcome screen and the question took a key each, as did every screen.
    std::vector<std::string> titles;
    // The size test makes a run that is too short fail at the comparison instead of reading past
    // the end.
    for (size_t i = 2; i < 7 && i < run.screens.size(); ++i)
      titles.push_back(Title(run.screens[i]));
    EXPECT_EQ(titles, (std::vector<std::string>{"Wirlo Cheat-Sheet", "Wirlo Version Release Notes",
                                                "I am Researching the Following:", "Inside Wirlo",
                                                "Classifieds"}));
    EXPECT_EQ(run.At(7, 4, 2, 10), "Enter RIN,");
  }
}

TEST_F(StartUpTest, AnyOtherAnswerSkipsTheInstructions) {
  // The last answer is the escape sequence of the Down arrow. It has to arrive as one key, or the
  // main prompt would not be at index 2.
  for (const char* answer : {"n", "\r", "\x1b[B"}) {
    ShellRun run;
    run.fake.files.Put(Settings_Path, "-------");
    EXPECT_EQ(run.Run(std::string("k") + answer + "x\r"), 0);
    EXPECT_EQ(run.At(2, 4, 2, 10), "Enter RIN,") << answer;
  }
}

// Four records of 92 bytes give 3 and three of 28 give 2, so one record of each of these files is
// not counted. The name file counts all 6 of its 21-byte records and drops the 5 bytes left over.
TEST_F(StartUpTest, CountsTheRecordsOfTheThreeFiles) {
  fake.files.Put("INDIV2.DAT", std::string(92 * 4, '\0'));
  fake.files.Put("MARR2.DAT", std::string(28 * 3, '\0'));
  fake.files.Put("name2.dat", std::string(21 * 6 + 5, '\0'));
  Run("x\r");
  EXPECT_EQ(app.db.RIN_Count, 3);
  EXPECT_EQ(app.db.MRIN_Count, 2);
  EXPECT_EQ(app.db.Name_Count, 6);
}

TEST_F(StartUpTest, MissingPAFFilesCountZeroWithoutAMessage) {
  EXPECT_EQ(Run("x\r"), 0);
  EXPECT_EQ(app.db.RIN_Count, 0);
  EXPECT_EQ(app.db.MRIN_Count, 0);
  EXPECT_EQ(app.db.Name_Count, 0);
  ASSERT_EQ(screens.size(), 2u);  // only the two keys of "x\r": no popup waited
}

TEST_F(StartUpTest, EndOfInputDuringStartUpStillShutsDown) {
  // An empty file skips nothing, so the welcome screen is waiting for a key when the input ends.
  fake.files.Put(Settings_Path, "");
  EXPECT_EQ(Run(""), 0);
  EXPECT_EQ(grid.Text_At(1, 1, 7), "See Ya!");
}

TEST_F(StartUpTest, AStopSignalShutsDownWithoutWaitingAndReportsTheSignal) {
  fake.keys.Type("log\ra.log\rk");
  // The stop comes after the typed keys, so the log is already open when it arrives.
  fake.keys.Stop();
  EXPECT_EQ(Run(""), 128 + 15);
  EXPECT_EQ(grid.Text_At(1, 1, 7), "See Ya!");
  EXPECT_EQ(grid.At(1, 1).Fg, Colour_Default);
  // Null shows that shutdown closed the log; the text found below shows that its lines reached the
  // file.
  EXPECT_EQ(app.report.Log_File, nullptr);
  EXPECT_NE(fake.files.Get("a.log").find("DOS paf LOG: a.log"), std::string::npos);
}

TEST(ShutDown, OnAStopTheLogIsClosedBeforeTheGoodbyeIsDrawn) {
  // A display that notes, at each frame, the screen's first word and
  // whether the log is still open.
  struct LogWatch : Display {
    const ReportChannel* report = nullptr;
    std::vector<std::string> frames;
    void Show(const ScreenGrid& grid) override {
      // "See Ya!" is seven characters long, so the goodbye frame equals it exactly if the log was
      // closed before it was drawn.
      frames.push_back(grid.Text_At(1, 1, 7) + (report->Log_File ? " (log open)" : ""));
    }
    bool Tick(const ScreenGrid&) override { return false; }
  };
  FakePlatform fake;
  fake.files.Put(Settings_Path, Quiet_Settings);
  LogWatch watch;
  // The same fakes as elsewhere, with the watching display in place of the fake one.
  Platform platform{fake.files, fake.memory, fake.clock, fake.keys, watch, fake.processes};
  ScreenGrid grid;
  RunContext app(platform, grid);
  // Must be set before the run, since Show follows this pointer at each frame.
  watch.report = &app.report;
  fake.keys.Type("log\ra.log\rk");
  fake.keys.Stop();
  EXPECT_EQ(Run_Wirlo(app, Program_Path), 128 + 15);
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was drawn.
  ASSERT_FALSE(watch.frames.empty());
  EXPECT_EQ(watch.frames.back(), "See Ya!");
  EXPECT_NE(fake.files.Get("a.log").find("DOS paf LOG: a.log"), std::string::npos);
}

TEST_F(StartUpTest, ThePafHostServesTheReadersWithTheConsole) {
  PafHost& host = app.host;
  Setup_Screen(app.console);
  host.Print_Line("a report line");
  EXPECT_EQ(grid.Text_At(4, 1, 14), "a report line ");
  host.Show_Progress(0, 50);
  EXPECT_EQ(grid.At(14, 77).Ch, 0xD5);
  // Typed ahead for the error popup, which waits for a key.
  fake.keys.Type("k");
  host.Show_Error("Error opening: INDIV2.DAT");
  EXPECT_EQ(grid.Text_At(12, 20, 25), "Error opening: INDIV2.DAT");
}

TEST_F(StartUpTest, TheLogIsFlushedBeforeEveryKeyWait) {
  struct CountingFile : TextFile {
    // The count lives outside the file because the report owns the file through a unique_ptr.
    int* flushes;
    explicit CountingFile(int* f) : flushes(f) {}
    bool Append_Line(std::string_view) override { return true; }
    bool Flush() override {
      ++*flushes;
      return true;
    }
  };
  int flushes = 0;
  app.report.Log_File = std::make_unique<CountingFile>(&flushes);
  fake.keys.Type("k");
  Wait_Key(app.console);
  // One key wait, one flush.
  EXPECT_EQ(flushes, 1);
}

}  // namespace
}  // namespace wirlo

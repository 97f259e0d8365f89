/*
 * Drives the report channel on an in-memory screen with fake files, a fixed clock and scripted
 * keys, then checks the screen cells, the log text and the channel's flags. A test that logs calls
 * Start_Log first, because Open_Log creates the file but leaves Log_Mode to its caller. Printed
 * lines then go through Print_Line to the grid, the log or both, and Logged reads the log back
 * without its header. What stands on the screen during a key wait is caught by an on_key callback,
 * which must be set before the call that waits.
 */
#include "console/report_channel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/frames.h"
#include "console/stop_request.h"
#include "platform/testing/fake_platform.h"
#include "platform/testing/screen_record.h"

namespace wirlo {
namespace {

// The first line is 54 characters, so the underline is one blank and 53 dashes. The year 1994 is
// printed modulo 100, as 94.
constexpr const char* Header =
    " DOS paf LOG: family.log initialized 07/03/94 14:05:09\n"
    " -----------------------------------------------------\n";

// Members are built in the order declared: the console needs the grid and the fakes, and the
// report needs the console. Destruction runs the other way, so the log handle goes before the fake
// file system.
struct ReportChannelTest : ::testing::Test {
  ReportChannelTest() {
    grid.Set_Text_Colour(Colour_White);
    grid.Set_Back_Colour(Colour_Blue);
    grid.Clear();
    // The channel does not install this hook itself. A failed write clears Log_File before its
    // popup waits for a key, so a flush made during that wait finds no file and cannot report
    // again.
    console.Before_Key_Wait = [this] { Flush_Log(report); };
    fake.clock.now = LocalTime{1994, 7, 3, 14, 5, 9};
  }
  // A failed ASSERT leaves only this helper, not the calling test; Log_Mode then stays as it was.
  void Start_Log() {
    ASSERT_TRUE(Open_Log(report, fake.files, fake.clock, "family.log"));
    report.Log_Mode = true;
  }
  // What the log holds after its two header lines.
  std::string Logged() const {
    std::string all = fake.files.Get("family.log");
    // A log shorter than the header comes back whole, which keeps substr within range and makes a
    // damaged header show up in the comparison.
    return all.size() >= std::string(Header).size() ? all.substr(std::string(Header).size()) : all;
  }
  std::string Blanks(size_t n) const { return std::string(n, ' '); }

  FakePlatform fake;
  ScreenGrid grid;
  Console console{grid, fake.keys, fake.display};
  ReportChannel report{console};
};

TEST_F(ReportChannelTest, LogHeaderNamesTheFileAndTheTimeItWasOpened) {
  Start_Log();
  EXPECT_EQ(fake.files.Get("family.log"), Header);
  EXPECT_TRUE(report.Log_Opened);
  EXPECT_EQ(report.Log_Name, "family.log");
}

// Open_Log returns before it touches any field of the report when creation fails.
TEST_F(ReportChannelTest, OpenLogFailsWhenTheFileCannotBeCreated) {
  fake.files.fail_create = true;
  EXPECT_FALSE(Open_Log(report, fake.files, fake.clock, "family.log"));
  EXPECT_FALSE(report.Log_Opened);
  EXPECT_EQ(report.Log_File, nullptr);
}

// Only one prefix is taken off, and only when the first and third characters are tildes. In
// "~s~~s~..." the second "~s~" is therefore printed as text, while "~ab~" has no prefix at all.
TEST_F(ReportChannelTest, RoutingPrefixSendsTheLineToScreenLogBothOrNowhere) {
  struct Case {
    const char* name;
    std::string line;
    const char* screen;  // null: not shown
    const char* log;     // null: not logged
  } cases[] = {
      {"screen only, second prefix kept", "~s~~s~This one goes just to the screen",
       "~s~This one goes just to the screen", nullptr},
      {"log only, second prefix kept", "~o~~o~This one goes just to the output file", nullptr,
       "~o~This one goes just to the output file"},
      {"x is both", "~x~~x~This one goes to both", "~x~This one goes to both",
       "~x~This one goes to both"},
      {"no prefix is both", "This one goes to both (default)", "This one goes to both (default)",
       "This one goes to both (default)"},
      {"log-only prefix alone", "~o~", nullptr, ""},
      {"upper S", "~S~up", "up", nullptr},
      {"upper O", "~O~up", nullptr, "up"},
      {"upper B", "~B~up", "up", "up"},
      {"upper X", "~X~up", "up", "up"},
      {"three tildes go nowhere", "~~~abc", nullptr, nullptr},
      {"unknown letter goes nowhere", "~q~abc", nullptr, nullptr},
      {"third not a tilde", "~ab~", "~ab~", "~ab~"},
      {"two characters", "~o", "~o", "~o"},
      {"one tilde", "~", "~", "~"},
      {"empty line", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a new file and an empty area, so its line can only land on row 4 and
    // directly after the header.
    fake.files.files.clear();
    Start_Log();
    Clear_Report_Area(report);
    Print_Line(report, c.line);
    if (c.screen) {
      std::string shown = c.screen;
      shown.resize(75, ' ');
      // The count is what tells an empty line from one not shown: both leave row 4 blank, but the
      // empty line takes a row.
      EXPECT_EQ(report.Report_Line_Count, 1);
      EXPECT_EQ(grid.Text_At(4, 1, 75), shown);
    } else {
      EXPECT_EQ(report.Report_Line_Count, 0);
      EXPECT_EQ(grid.Text_At(4, 1, 75), Blanks(75));
    }
    // In the same way a logged empty line leaves a newline, and an unlogged one leaves nothing.
    EXPECT_EQ(Logged(), c.log ? std::string(c.log) + "\n" : "");
  }
}

// The file stays open here; Log_Mode alone stops the writing. The log-only line takes no row, so
// two calls count as one line.
TEST_F(ReportChannelTest, NothingReachesTheLogWhileLoggingIsOff) {
  Start_Log();
  report.Log_Mode = false;
  Print_Line(report, "~o~ hidden");
  Print_Line(report, "shown only");
  EXPECT_EQ(Logged(), "");
  EXPECT_EQ(report.Report_Line_Count, 1);
}

TEST_F(ReportChannelTest, ScreenShowsSeventyFiveColumnsWhileTheLogGetsTheWholeLine) {
  Start_Log();
  std::string exact(75, 'e');
  std::string long_line;
  for (int i = 0; i < 200; ++i) long_line.push_back(static_cast<char>('a' + i % 26));
  // The marks in column 76 would be overwritten if the text or its padding ran past column 75.
  // Both lines get zero blanks of padding: one is exactly 75 long, the other is cut from 200.
  Write_At(console, 4, 76, "#");
  Write_At(console, 5, 76, "#");
  Print_Line(report, exact);
  Print_Line(report, long_line);
  EXPECT_EQ(grid.Text_At(4, 1, 76), exact + "#");
  EXPECT_EQ(grid.Text_At(5, 1, 76), long_line.substr(0, 75) + "#");
  EXPECT_EQ(Logged(), exact + "\n" + long_line + "\n");
}

TEST_F(ReportChannelTest, TwentySecondLineWithoutWaitClearsTheAreaAndStandsAtRowFour) {
  for (int i = 1; i <= 21; ++i) Print_Line(report, "line " + std::to_string(i));
  EXPECT_EQ(grid.Text_At(4, 1, 7), "line 1 ");
  EXPECT_EQ(grid.Text_At(24, 1, 8), "line 21 ");
  Print_Line(report, "line 22");  // no key is scripted: a pause would end the input
  EXPECT_EQ(grid.Text_At(4, 1, 8), "line 22 ");
  for (int row = 5; row <= 24; ++row) EXPECT_EQ(grid.Text_At(row, 1, 75), Blanks(75)) << row;
  EXPECT_EQ(report.Report_Line_Count, 1);
  EXPECT_EQ(grid.Text_At(25, 51, 24), Blanks(24));
}

TEST_F(ReportChannelTest, TwentySecondLineWithWaitPausesWithTheYellowPrompt) {
  report.Wait_Mode = true;
  for (int i = 1; i <= 21; ++i) Print_Line(report, "line " + std::to_string(i));
  bool paused = false;
  // These checks run while the pause is waiting, before the area is cleared. The flag proves that
  // the callback ran, since otherwise its checks would be skipped unnoticed.
  fake.keys.on_key = [&](int) {
    paused = true;
    EXPECT_EQ(grid.Text_At(25, 51, 24), "Press <Enter> to Proceed");
    // The prompt is 24 characters long, from column 51 to 74.
    for (int c = 51; c <= 74; ++c) {
      EXPECT_EQ(grid.At(25, c).Fg, Colour_Yellow);
      EXPECT_EQ(grid.At(25, c).Bg, Colour_Blue);
    }
    EXPECT_EQ(grid.Text_At(24, 1, 8), "line 21 ");  // still the old page
  };
  fake.keys.Type("z");  // any key, not only Enter
  Print_Line(report, "line 22");
  EXPECT_TRUE(paused);
  EXPECT_EQ(grid.Text_At(25, 51, 24), Blanks(24));
  // The prompt is wiped with white blanks, which also leaves the text colour white instead of
  // yellow.
  EXPECT_EQ(grid.At(25, 51).Fg, Colour_White);
  EXPECT_EQ(grid.Text_At(4, 1, 8), "line 22 ");
  EXPECT_EQ(grid.Text_At(5, 1, 75), Blanks(75));
}

TEST_F(ReportChannelTest, ClearReportAreaLeavesTitleBarAndGaugeColumns) {
  Write_At(console, 3, 1, "title");
  Write_At(console, 10, 1, std::string(80, 'x'));
  Write_At(console, 25, 1, "bottom");
  Clear_Report_Area(report);
  EXPECT_EQ(grid.Text_At(3, 1, 5), "title");
  // Only columns 1 to 75 of rows 4 to 24 are cleared, so the last five of the 80 characters
  // remain.
  EXPECT_EQ(grid.Row_Text(10), Blanks(75) + "xxxxx");
  EXPECT_EQ(grid.Text_At(25, 1, 6), "bottom");
}

// "a" and "" both return 0 but differ in the underline: one blank against nothing. The empty text
// needs its own branch because its unsigned length minus 1 would wrap around.
TEST_F(ReportChannelTest, BuildUnderlineIsABlankAndOneDashLessThanTheText) {
  struct Case {
    std::string text;
    std::string underline;
    int dashes;
  } cases[] = {{"0123456789", " ---------", 9}, {"ab", " -", 1}, {"a", " ", 0}, {"", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("text '" + c.text + "'");
    EXPECT_EQ(Build_Underline(report, c.text), c.dashes);
    EXPECT_EQ(report.Underline_Text, c.underline);
  }
}

// The first failed write shows one popup over the screen as it stands, which
// comes back after the key (here a report's own closing message), stops
// logging and closes the log; nothing later writes or complains again.
TEST_F(ReportChannelTest, FailedLogWriteIsReportedOnceOverTheScreenAndClosesTheLog) {
  std::vector<std::string> popups;  // at each key read
  fake.keys.on_key = [&](int) { popups.push_back(Popup_On(grid)); };
  // "fits" and its newline use 5 of the 6 bytes left after the header, so the next line cannot be
  // written whole.
  fake.files.write_budget = static_cast<long>(std::string(Header).size()) + 6;
  Start_Log();
  // One key is for the error popup and one for the closing message.
  fake.keys.Type("\r\r");
  Print_Line(report, "fits");
  Print_Line(report, "does not fit");
  Show_Message(console, "Done!");
  EXPECT_EQ(popups, (std::vector<std::string>{"err: Error writing: family.log", "msg: Done!"}));
  EXPECT_FALSE(report.Log_Mode);
  EXPECT_TRUE(report.Log_Failed);
  EXPECT_EQ(report.Log_File, nullptr);
  // With Log_Mode off and no file held, these three calls write nothing to the log and wait for no
  // key.
  Print_Line(report, "later");
  Flush_Log(report);
  Close_Log(report);
  EXPECT_EQ(popups.size(), 2u);
  EXPECT_EQ(Logged(), "fits\n");
  EXPECT_EQ(grid.Text_At(4, 1, 5), "fits ");
  // A line whose log write fails still reaches the screen, because Print_Line goes on to its
  // screen part after the popup.
  EXPECT_EQ(grid.Text_At(5, 1, 13), "does not fit ");
}

// A disk too full for the header: the failure is known when the log is
// opened, before logging is said to be on.
TEST_F(ReportChannelTest, AHeaderThatCannotBeWrittenFailsAtOnce) {
  fake.files.write_budget = 10;
  fake.keys.Type("\r");
  // True means only that the file was created. The failed header shows in Log_Failed and the empty
  // Log_File, so a caller has to look there too.
  EXPECT_TRUE(Open_Log(report, fake.files, fake.clock, "family.log"));
  EXPECT_TRUE(report.Log_Failed);
  EXPECT_EQ(report.Log_File, nullptr);
  // The one scripted key was used up, so the error popup did wait for it.
  EXPECT_EQ(fake.keys.Left(), 0u);
}

TEST_F(ReportChannelTest, AStopSignalEndsALongListing) {
  // Print_Line calls Tick after each line, and a display that answers true there ends the listing
  // without any key wait. The fixture's console is bound to the fake display, hence the separate
  // console and channel.
  struct StopDisplay : Display {
    void Show(const ScreenGrid&) override {}
    bool Tick(const ScreenGrid&) override { return true; }
  } stop;
  Console c(grid, fake.keys, stop);
  ReportChannel r(c);
  EXPECT_THROW(Print_Line(r, "line"), StopRequest);
}

}  // namespace
}  // namespace wirlo

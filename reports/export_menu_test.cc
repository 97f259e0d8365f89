/*
 * Types answers into the export menu, or calls an export directly, and compares the log, the
 * popups and the screens with what is expected. Most tests use the same small family, whose
 * expected lines are written once with '|' between the fields. Typed text must end with an "x" and
 * Enter wherever the menu runs, since nothing else leaves its loop.
 */
#include "reports/export_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_test_support.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;

// The lines with each '|' replaced by the delimiter.
Lines With_Delimiter(const Lines& lines, char delimiter) {
  Lines out;
  for (std::string line : lines) {
    // Commas inside dates and places are left as they are, so they look the same under every
    // delimiter.
    for (char& c : line)
      if (c == '|') c = delimiter;
    out.push_back(line);
  }
  return out;
}

// The two blank lines are logged as one space each. Record 7 is deleted but still gets its line,
// with its parent MRIN and empty fields. Record 4 has a death year before the birth year, hence
// the negative age.
const Lines Rin_Export = {
    " ",
    " ",
    "RIN|Name|Parent's MRIN|Birth|Birth Place|Death|Death Place|Sex|Age@Death",
    "1|William Smith|0|??? ??, 1820|Leeds, England|??? ??, ????|{not known}|Male|0.00",
    "2|Mary Jones|0|Mar  2, 1825|York|??? ??, ????|{not known}|Female|0.00",
    "3|John Adam Smith|1|ABT Nov 15, 1850|Boston, Massachusetts|AFT Mar  2, 1912|{not "
    "known}|Male|61.30",
    "4|Anna Smith|1|Nov  5, 1852|Boston|??? ??, 1840|{not known}|Female|-12.31",
    "5|Peter Smith|2|??? ??, 1855|{not known}|??? ??, ????|{not known}|Male|0.00",
    "6|Sarah Brown|0|??? ??, 1830|{not known}|??? ??, ????|{not known}|Female|0.00",
    "7|{This RIN has been deleted from your database}|1||||||0.00",
    "8|Kate Green|0|??? ??, ????|{not known}|??? ??, ????|{not known}|Female|0.00",
    "9|Tom Smith|3|??? ??, 1880|{not known}|??? ??, ????|{not known}|Male|0.00",
};

// In marriage 2 both spouses have a birth year, 1820 and 1830, yet both ages are 0.00 because the
// marriage has none.
const Lines Mrin_Export = {
    " ",
    " ",
    "MRIN|Groom|Bride|gRIN|bRIN|Date|Place|Groom_Age|Bride_Age",
    "1|William Smith|Mary Jones|1|2|ABT Jun 15, 1848|Boston, Massachusetts|27.92|23.29",
    "2|William Smith|Sarah Brown|1|6|Jun 10, ????|{not known}|0.00|0.00",  // no year
    "3|||0|0|||0.00|0.00",                                                 // deleted
    "4|Peter Smith|Kate Green|5|8|??? ??, 1880|{not known}|25.00|0.00",    // bride without a year
    "5|John Adam Smith||3|0|??? ??, 1875|{not known}|24.67|0.00",          // no wife
};

TEST(Export, BothExportsWithEachDelimiter) {
  struct Case {
    const char* name;
    int ninth_setting;
    char delimiter;
  } cases[] = {
      {"no settings file: comma", 0, ','},
      {"tab", '\t', '\t'},
      {"settings file of eight characters: 0xFF", -1, '\xFF'},
  };
  for (const Case& c : cases) {
    for (const char* answer : {"RIN", "mrin"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + answer);
      // The two answers differ in case on purpose, so the loop also shows that case does not
      // matter.
      bool rins = answer[0] == 'R';
      ReportRun run;
      run.Open(Small_Family());
      run.app.settings.Values[8] = c.ninth_setting;
      run.Log_On();
      // The first Enter sends the answer, the second closes the "Done!" popup, and "x" with Enter
      // leaves the menu.
      run.Run(std::string(answer) + "\r\rx\r", Run_Export_Menu);
      EXPECT_EQ(run.Log(), With_Delimiter(rins ? Rin_Export : Mrin_Export, c.delimiter));
      // Exactly one popup: leaving the menu shows none.
      EXPECT_EQ(run.popups, Lines{"err: Done!"});
      // The comma stands in for 0 for the rest of the run.
      EXPECT_EQ(run.app.settings.Values[8], c.ninth_setting == 0 ? ',' : c.ninth_setting);
    }
  }
}

TEST(Export, ScreenCutsLongLinesTheLogHoldsThemWhole) {
  ReportRun run;
  run.Open(Small_Family());
  run.Log_On();
  run.Run("rin\r\rx\r", Run_Export_Menu);
  ASSERT_EQ(run.screens.size(), 7u);  // "rin", Enter, the popup, "x", Enter
  // Seven keys were typed and seven screens kept. This one still has the report on it, since the
  // menu clears the area after the popup is closed.
  const ScreenGrid& s = run.screens[4];
  // Two blank lines, the header and records 1 and 2 come first, so record 3 has index 5.
  std::string john = With_Delimiter(Rin_Export, ',')[5];
  // A line that fits the screen would not show any cutting.
  ASSERT_GT(john.size(), 75u);
  EXPECT_EQ(s.Text_At(7, 1, 75), john.substr(0, 75));
  EXPECT_EQ(s.Text_At(4, 1, 4), "RIN,");  // the one-space lines are not on the screen
  EXPECT_EQ(run.Log()[5], john);
}

TEST(Export, LinesPastTheReportLineCapacityReachTheLogWhole) {
  const std::string t(16, 'x');  // and a seventeenth character: tokens at their capacity
  PafWriter w;
  PafWriter::Person p{{t + "1", t + "2", t + "3"},
                      t + "4",
                      t + "5",
                      'M',
                      Date_Of(1900),
                      {t + "6", t + "7", t + "8", t + "9", t + "0"},
                      Date_Of(1950),
                      {t + "a", t + "b", t + "c", t + "d", t + "e"}};
  w.Individual(p);
  ReportRun run;
  run.Open(w);
  run.Log_On();
  // Called without the menu, so no keys are needed and the menu does not set the comma beforehand.
  run.Run("", Export_RINs);
  Lines log = run.Log();
  ASSERT_EQ(log.size(), 4u);
  // Makes sure the line is long enough for the test to mean something.
  EXPECT_GT(log[3].size(), 255u);
  // The last eleven characters show that the end was not cut; 1950 less 1900 gives the 50.00.
  EXPECT_EQ(log[3].substr(log[3].size() - 11), ",Male,50.00");
  EXPECT_EQ(log[3].find("1,xxxxxxxxxxxxxxxx1 xxxxxxxxxxxxxxxx2 "), 0u);
}

TEST(Export, Answers) {
  struct Case {
    const char* name;
    std::string typed;
    Lines popups;
  } cases[] = {
      {"empty line", "", {"msg: Invalid option: "}},
      {"lower-cased", "NOTE", {"msg: Invalid option: note"}},
      {"a blank counts", "rin ", {"msg: Invalid option: rin "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    run.Open(Small_Family());
    run.Log_On();
    // The second Enter closes the message, after which the menu asks again. The capital X shows
    // that leaving works in either case.
    run.Run(c.typed + "\r\rX\r", Run_Export_Menu);
    EXPECT_EQ(run.popups, c.popups);
    EXPECT_EQ(run.Log(), Lines{});
  }
}

TEST(Export, EmptyDatabaseGivesTheHeaderOnly) {
  ReportRun run;
  run.Log_On();
  // No family is opened, so both record loops run zero times; the second export adds its header to
  // the same log.
  run.Run("mrin\r\rrin\r\rx\r", Run_Export_Menu);
  EXPECT_EQ(run.Log(),
            (Lines{" ", " ", "MRIN,Groom,Bride,gRIN,bRIN,Date,Place,Groom_Age,Bride_Age", " ", " ",
                   "RIN,Name,Parent's MRIN,Birth,Birth Place,Death,Death Place,Sex,Age@Death"}));
  EXPECT_EQ(run.popups, (Lines{"err: Done!", "err: Done!"}));
}

TEST(Export, LoggingOffStoresNothing) {
  ReportRun run;
  run.Open(Small_Family());
  run.Log_On();
  // The log is set up first and then just switched off, so an empty log comes from this flag
  // alone.
  run.app.report.Log_Mode = false;
  run.Run("rin\r\rx\r", Run_Export_Menu);
  EXPECT_EQ(run.Log(), Lines{});
}

}  // namespace
}  // namespace wirlo

/*
 * Checks Show_RIN_Summary from end to end: the log lines and popups of a table of cases, and the
 * screen as it stood at the final popup. Each run opens the Small_Family data in its own
 * ReportRun, sets the nine settings characters and calls the summary with scripted keys. Settings
 * and keys belong together, because a question that is not skipped takes its answer from the key
 * string.
 */
#include "reports/rin_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_test_support.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;

// The sibling rows expected for marriage 1. The deleted RIN 7 keeps its row and is counted, which
// makes the total 4.
const Lines Children_Of_1_And_2 = {
    "     John Adam Smith {3}",
    "     Anna Smith {4}",
    " {\xAB} Peter Smith {5}",
    "     {This RIN has been deleted from your database} {7}",
};

// Strings the parts together in order, so that a block of lines shared by several cases is written
// once.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(RinSummary, LogLayout) {
  // RINs 3, 4 and 7 all have marriage 1 as their parents, so one block serves the three of them.
  const Lines siblings_of_3 = Join({{" - Siblings from Above Parent(s) -"},
                                    Children_Of_1_And_2,
                                    {" ---------------------------------", " 4 sibling(s)"}});
  struct Case {
    const char* name;
    uint16_t rin;
    // One character for each entry of Settings::Values: the third turns the siblings off with N,
    // the fourth and fifth skip the notes and photo questions with Y. A dash is neither letter, so
    // "--N-Y----" drops the siblings, asks about notes and skips the photo.
    const char* settings;
    // One key for each question or popup in turn. "nn\r" declines both questions and closes the
    // last popup; "y\rn\r" needs one more Enter for the " Done! " popup after the notes.
    std::string keys;
    Lines log;
    // Popups in the order shown, with ask, msg or err in front for the kind.
    Lines popups;
  } cases[] = {
      {"both years, parents, siblings, both questions asked",
       3,
       "---------",
       "nn\r",
       Join({{" ", " ", " RIN: 3    John Adam Smith",
              " Born ABT Nov 15, 1850 in Boston, Massachusetts",
              " Died AFT Mar  2, 1912 in {not known}", " Died at age 61.30", " Sex: Male", "",
              " Child of: ", "    William Smith & Mary Jones  {m1/g1/b2}", " "},
             siblings_of_3}),
       {"ask: View Notes?", "ask: View Photo?", "err:  Displayed!"}},
      {"negative age; notes shown",
       4,
       "---------",
       "y\rn\r",
       Join({{" ", " ", " RIN: 4    Anna Smith", " Born Nov  5, 1852 in Boston",
              " Died ??? ??, 1840 in {not known}", " Died at age -12.31", " Sex: Female", "",
              " Child of: ", "    William Smith & Mary Jones  {m1/g1/b2}", " "},
             siblings_of_3,
             {"  {No notes}"}}),
       {"ask: View Notes?", "msg:  Done! ", "ask: View Photo?", "err:  Displayed!"}},
      {"the pad of the individual, not of the mother the parents' lookup left",
       3,
       "--N-Y----",
       "y\r\r",
       {" ", " ", " RIN: 3    John Adam Smith", " Born ABT Nov 15, 1850 in Boston, Massachusetts",
        " Died AFT Mar  2, 1912 in {not known}", " Died at age 61.30", " Sex: Male", "",
        " Child of: ", "    William Smith & Mary Jones  {m1/g1/b2}", " ", "First line",
        "Second line"},
       {"ask: View Notes?", "msg:  Done! ", "err:  Displayed!"}},
      {"no parents, no death year",
       1,
       "---yy----",
       "\r",
       {" ", " ", " RIN: 1    William Smith", " Born ??? ??, 1820 in Leeds, England",
        " Died ??? ??, ???? in {not known}", " Sex: Male", "",
        " Child of: ", "    {No Parents in Database}", " ", " - Siblings from Above Parent(s) -",
        " {Siblings not known}"},
       {"err:  Displayed!"}},
      {"List_Family N: no sibling section",
       3,
       "--NYY----",
       "\r",
       {" ", " ", " RIN: 3    John Adam Smith", " Born ABT Nov 15, 1850 in Boston, Massachusetts",
        " Died AFT Mar  2, 1912 in {not known}", " Died at age 61.30", " Sex: Male", "",
        " Child of: ", "    William Smith & Mary Jones  {m1/g1/b2}", " "},
       {"err:  Displayed!"}},
      {"deleted RIN keeps its parents and siblings",
       7,
       "---yy----",
       "\r",
       Join({{" ", " ", " RIN: 7    {This RIN has been deleted from your database}", " Born  in ",
              " Died  in ", " Sex: ", "",
              " Child of: ", "    William Smith & Mary Jones  {m1/g1/b2}", " "},
             siblings_of_3}),
       {"err:  Displayed!"}},
      {"parents' marriage deleted: its stored couple 3 and 6 still gives the siblings",
       9,
       "---yy----",
       "\r",
       {" ", " ", " RIN: 9    Tom Smith", " Born ??? ??, 1880 in {not known}",
        " Died ??? ??, ???? in {not known}", " Sex: Male", "",
        " Child of: ", "    {This MRIN has been deleted from your database}  {m3/g0/b0}", " ",
        " - Siblings from Above Parent(s) -", " {\xAB} Peter Smith {5}", "     Tom Smith {9}",
        " ---------------------------------", " 2 sibling(s)"},
       {"err:  Displayed!"}},
      {"above the count", 10, "---------", "\r", {}, {"msg: Invalid RIN: 10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, so no log line, popup or setting carries over.
    ReportRun run;
    run.Open(Small_Family());
    run.Set(c.settings);
    run.Log_On();
    run.Run(c.keys, [&](RunContext& app) { Show_RIN_Summary(app, c.rin); });
    // EXPECT rather than ASSERT lets the popups and the remaining cases be checked after a log
    // mismatch.
    EXPECT_EQ(run.Log(), c.log);
    EXPECT_EQ(run.popups, c.popups);
  }
}

TEST(RinSummary, ScreenShowsTheNameCentredInTheTitleBar) {
  ReportRun run;
  run.Open(Small_Family());
  run.Set("---yy----");
  run.Run("\r", [](RunContext& app) { Show_RIN_Summary(app, 3); });
  // ASSERT stops the test here, since screens[0] below would be out of range in an empty list.
  ASSERT_EQ(run.screens.size(), 1u);
  const ScreenGrid& s = run.screens[0];
  std::string title = "RIN: 3    John Adam Smith";
  // The title has 25 characters, so it starts at column 3 + (76 - 25) / 2 = 28.
  int left = 3 + (76 - static_cast<int>(title.size())) / 2;
  EXPECT_EQ(s.Text_At(2, left, static_cast<int>(title.size())), title) << s.Dump();
  EXPECT_EQ(s.Text_At(4, 1, 16), " Born ABT Nov 15");
  // Fourteen report lines follow the birth line in row 4, which puts the count in row 18. The ten
  // trailing blanks check that nothing else stands beside it.
  EXPECT_EQ(s.Text_At(18, 1, 23), " 4 sibling(s)          ");
  EXPECT_EQ(run.app.report.Report_Line_Count, 0);  // cleared after the popup
}

}  // namespace
}  // namespace wirlo

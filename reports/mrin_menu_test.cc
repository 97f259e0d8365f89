/*
 * Runs Show_MRIN_Summary over the small family fixture and compares both the log and the popups,
 * line by line, for each case.
 */
#include "reports/mrin_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_test_support.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;

// A child of only one of the two partners carries the \xAB mark: Peter Smith {5} has it under
// marriage 1 but not under marriage 2. The closing count takes in full, half and deleted children,
// so marriage 1 has 2 + 1 + 1 = 4.
TEST(MrinSummary, LogLayout) {
  struct Case {
    const char* name;
    uint16_t mrin;
    // One character per setting: 'N' in the third place drops the child list, 'y' or 'Y' in the
    // fifth skips the photo question.
    const char* settings;
    // Only the first case is asked about a photo, so only it needs an "n" before the Enter that
    // closes the last popup.
    std::string keys;
    Lines log;
    // The kind of popup, then its text, in the order shown.
    Lines popups;
  } cases[] = {
      {"couple, date, place, full and half children",
       1,
       "---------",
       "n\r",
       {" ", " ", " MRIN: 1    William Smith & Mary Jones",
        " Married ABT Jun 15, 1848 in Boston, Massachusetts", "",
        " - Children of above parent(s) -", "     John Adam Smith {3}", "     Anna Smith {4}",
        " {\xAB} Peter Smith {5}", "     {This RIN has been deleted from your database} {7}",
        " -------------------------------", " 4 sibling(s)"},
       {"ask: View Photo?", "err:  Displayed!"}},
      {"divorced couple, date without a year, no place",
       2,
       "----y----",
       "\r",
       {" ", " ", " MRIN: 2    William Smith & Sarah Brown {divorced}",
        " Married Jun 10, ???? in {not known}", "", " - Children of above parent(s) -",
        " {\xAB} John Adam Smith {3}", " {\xAB} Anna Smith {4}", "     Peter Smith {5}",
        " {\xAB} {This RIN has been deleted from your database} {7}", " {\xAB} Tom Smith {9}",
        " -------------------------------", " 5 sibling(s)"},
       {"err:  Displayed!"}},
      {"deleted marriage, List_Family N",
       3,
       "--N-Y----",
       "\r",
       {" ", " ", " MRIN: 3    {This MRIN has been deleted from your database}", " Married  in ",
        ""},
       {"err:  Displayed!"}},
      {"no wife: every child of the husband is a half child",
       5,
       "----y----",
       "\r",
       {" ", " ", " MRIN: 5    John Adam Smith & ", " Married ??? ??, 1875 in {not known}", "",
        " - Children of above parent(s) -", " {\xAB} Tom Smith {9}",
        " -------------------------------", " 1 sibling(s)"},
       {"err:  Displayed!"}},
      {"above the count", 6, "---------", "\r", {}, {"msg: Invalid MRIN: 6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    run.Open(Small_Family());
    // Settings and log have to be in place before the summary runs, since it reads the one and
    // writes the other.
    run.Set(c.settings);
    run.Log_On();
    run.Run(c.keys, [&](RunContext& app) { Show_MRIN_Summary(app, c.mrin); });
    EXPECT_EQ(run.Log(), c.log);
    EXPECT_EQ(run.popups, c.popups);
  }
}

}  // namespace
}  // namespace wirlo

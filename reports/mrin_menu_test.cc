#include "reports/mrin_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_test_support.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;

TEST(MrinSummary, LogLayout) {
  struct Case {
    const char* name;
    uint16_t mrin;
    const char* settings;
    std::string keys;
    Lines log;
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
    run.Set(c.settings);
    run.Log_On();
    run.Run(c.keys, [&](RunContext& app) { Show_MRIN_Summary(app, c.mrin); });
    EXPECT_EQ(run.Log(), c.log);
    EXPECT_EQ(run.popups, c.popups);
  }
}

TEST(MrinSummary, UnreadableMarriagesFile) {
  ReportRun run;
  run.Open(Small_Family());
  run.fake.files.unopenable.insert(Marr_File);
  run.Log_On();
  run.Run("\r\r", [](RunContext& app) { Show_MRIN_Summary(app, 1); });
  EXPECT_EQ(run.popups, (Lines{"err: Error opening: MARR2.DAT", "msg: Invalid MRIN: 1"}));
  EXPECT_EQ(run.Log(), Lines{});
}

TEST(MrinMenu, AnswersAreReadWholeAndLowerCased) {
  const std::string bad = "msg: Non-numeric MRIN or invalid option: ";
  struct Case {
    const char* name;
    std::string typed;
    std::string keys;
    Lines popups;
  } cases[] = {
      {"all in capitals", "ALL", "\r", {"msg: Total MRINs: 5  Run Time: 0 Seconds"}},
      {"all with a blank", "all ", "\r", {bad + "all "}},
      {"0", "0", "\r", {bad + "0"}},
      {"a word", "Wed", "\r", {bad + "wed"}},
      {"number then letters", "1st", "\r", {"err:  Displayed!"}},
      {"minus wraps", "-3", "\r", {"msg: Invalid MRIN: 65533"}},
      {"DateF", "DateF", "jun\r\r", {"text: Enter a MRIN Date filter", "msg:  Done! "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    run.Open(Small_Family());
    run.Set("--nyy----");
    run.Run(c.typed + "\r" + c.keys + "X\r", Run_MRIN_Menu);
    EXPECT_EQ(run.popups, c.popups);
  }
}

TEST(MrinListing, LogLayout) {
  ReportRun run;
  run.Open(Small_Family());
  run.Log_On();
  run.Run("\r", List_All_MRINs);
  EXPECT_EQ(run.Log(),
            (Lines{" ", " ", " --------------- MRINs Listing --------------",
                   " MRIN: 1 William Smith & Mary Jones,",
                   "        m. ABT Jun 15, 1848 in Boston, Massachusetts",
                   " MRIN: 2 William Smith & Sarah Brown {divorced},",
                   "        m. Jun 10, ???? in {not known}",
                   " MRIN: 3 {This MRIN has been deleted from your database},", "        m.  in ",
                   " MRIN: 4 Peter Smith & Kate Green,", "        m. ??? ??, 1880 in {not known}",
                   " MRIN: 5 John Adam Smith & ,", "        m. ??? ??, 1875 in {not known}",
                   " ----------- End of MRINs Listing -----------"}));
  EXPECT_EQ(run.popups, Lines{"msg: Total MRINs: 5  Run Time: 0 Seconds"});
}

TEST(MrinListing, EmptyDatabase) {
  ReportRun run;
  run.Log_On();
  run.Run("\r1\r\rx\r", [](RunContext& app) {
    List_All_MRINs(app);
    Run_MRIN_Menu(app);
  });
  EXPECT_EQ(run.Log(), (Lines{" ", " ", " --------------- MRINs Listing --------------",
                              " ----------- End of MRINs Listing -----------"}));
  EXPECT_EQ(run.popups,
            (Lines{"msg: Total MRINs: 0  Run Time: 0 Seconds", "msg: Invalid MRIN: 1"}));
}

TEST(MrinFilter, LogLayout) {
  ReportRun run;
  run.Open(Small_Family());
  run.Log_On();
  run.Run("placef\rboston\r\rx\r", Run_MRIN_Menu);
  EXPECT_EQ(run.Log(), (Lines{" ", " ", " MRIN Filter report (Place) for: boston",
                              " --------------------------------------",
                              "\xFA William Smith & Mary Jones, m. ABT Jun 15, 1848 ",
                              "  in Boston, Massachusetts {m1/g1/b2}", " -------------------------",
                              " End of MRIN Filter Report", " ", " "}));
  EXPECT_EQ(run.popups, (Lines{"text: Enter a MRIN Place filter", "msg:  Done! "}));
}

TEST(MrinFilter, MatchesAnyPieceIgnoringTheCaseOfLetters) {
  struct Case {
    const char* name;
    const char* kind;
    std::string filter;
    std::vector<int> mrins;
  } cases[] = {
      {"either spouse", "Name", "SMITH", {1, 2, 4, 5}},
      {"the joining text", "Name", " & ", {1, 2, 4, 5}},
      {"divorced couples", "Name", "Divorced", {2}},
      {"deleted records", "Name", "deleted", {3}},
      {"anniversary list", "Date", "jun", {1, 2}},
      {"no place", "Place", "{NOT KNOWN}", {2, 4, 5}},
      {"empty filter lists every marriage", "Date", "", {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    run.Open(Small_Family());
    run.Log_On();
    run.Run(c.filter + "\r\r", [&](RunContext& app) { Run_MRIN_Filter(app, c.kind); });
    std::vector<int> listed;
    for (const std::string& line : run.Log())
      if (line.rfind("  in ", 0) == 0)
        listed.push_back(std::stoi(line.substr(line.rfind("{m") + 2)));
    EXPECT_EQ(listed, c.mrins);
  }
}

TEST(MrinFilter, EmptyDatabase) {
  ReportRun run;
  run.Log_On();
  run.Run("\r\r", [](RunContext& app) { Run_MRIN_Filter(app, "Name"); });
  EXPECT_EQ(run.Log(),
            (Lines{" ", " ", " MRIN Filter report (Name) for: ", " -------------------------------",
                   " -------------------------", " End of MRIN Filter Report", " ", " "}));
}

}  // namespace
}  // namespace wirlo

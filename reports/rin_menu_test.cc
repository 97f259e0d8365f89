#include "reports/rin_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_test_support.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;

const Lines Children_Of_1_And_2 = {
    "     John Adam Smith {3}",
    "     Anna Smith {4}",
    " {\xAB} Peter Smith {5}",
    "     {This RIN has been deleted from your database} {7}",
};

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(RinSummary, LogLayout) {
  const Lines siblings_of_3 = Join({{" - Siblings from Above Parent(s) -"},
                                    Children_Of_1_And_2,
                                    {" ---------------------------------", " 4 sibling(s)"}});
  struct Case {
    const char* name;
    uint16_t rin;
    const char* settings;
    std::string keys;
    Lines log;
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
    ReportRun run;
    run.Open(Small_Family());
    run.Set(c.settings);
    run.Log_On();
    run.Run(c.keys, [&](RunContext& app) { Show_RIN_Summary(app, c.rin); });
    EXPECT_EQ(run.Log(), c.log);
    EXPECT_EQ(run.popups, c.popups);
  }
}

TEST(RinSummary, UnreadableIndividualsFile) {
  ReportRun run;
  run.Open(Small_Family());
  run.fake.files.unopenable.insert(Indiv_File);
  run.Log_On();
  run.Run("\r\r", [](RunContext& app) { Show_RIN_Summary(app, 3); });
  EXPECT_EQ(run.popups, (Lines{"err: Error opening: INDIV2.DAT", "msg: Invalid RIN: 3"}));
  EXPECT_EQ(run.Log(), Lines{});
}

TEST(RinSummary, ScreenShowsTheNameCentredInTheTitleBar) {
  ReportRun run;
  run.Open(Small_Family());
  run.Set("---yy----");
  run.Run("\r", [](RunContext& app) { Show_RIN_Summary(app, 3); });
  ASSERT_EQ(run.screens.size(), 1u);
  const ScreenGrid& s = run.screens[0];
  std::string title = "RIN: 3    John Adam Smith";
  int left = 3 + (76 - static_cast<int>(title.size())) / 2;
  EXPECT_EQ(s.Text_At(2, left, static_cast<int>(title.size())), title) << s.Dump();
  EXPECT_EQ(s.Text_At(4, 1, 16), " Born ABT Nov 15");
  EXPECT_EQ(s.Text_At(18, 1, 23), " 4 sibling(s)          ");
  EXPECT_EQ(run.app.report.Report_Line_Count, 0);  // cleared after the popup
}

// The RINs a filter report listed, from its "  in %s (%u)" lines.
std::vector<int> Listed_Numbers(const Lines& log, char open, const std::string& second_line) {
  std::vector<int> numbers;
  for (const std::string& line : log)
    if (line.rfind(second_line, 0) == 0)
      numbers.push_back(std::stoi(line.substr(line.rfind(open) + 1)));
  return numbers;
}

TEST(RinMenu, AnswersAreReadWholeAndLowerCased) {
  const std::string bad = "msg: Non-numeric RIN or invalid option: ";
  struct Case {
    const char* name;
    std::string typed;
    std::string keys;  // for the popups the answer brings
    Lines popups;
  } cases[] = {
      {"exit in capitals", "X", "", {}},
      {"all in capitals", "ALL", "\r", {"msg: Total RINs: 9  Run Time: 0 Seconds"}},
      {"all with a blank is no word", "all ", "\r", {bad + "all "}},
      {"0 is no number", "0", "\r", {bad + "0"}},
      {"empty answer", "", "\r", {bad}},
      {"unknown word, lower-cased", "Hello", "\r", {bad + "hello"}},
      {"digits then letters", "3abc", "\r", {"err:  Displayed!"}},
      {"leading blanks and a plus", "  +3", "\r", {"err:  Displayed!"}},
      {"minus wraps to 16 bits", "-3", "\r", {"msg: Invalid RIN: 65533"}},
      {"modulo 65536", "65539", "\r", {"err:  Displayed!"}},
      {"filter words in any case",
       "NameF",
       "smith\r\r",
       {"text: Enter a RIN Name filter", "msg:  Done! "}},
      {"datef", "datef", "\r\r", {"text: Enter a RIN Date filter", "msg:  Done! "}},
      {"placef", "PLACEF", "\r\r", {"text: Enter a RIN Place filter", "msg:  Done! "}},
      {"a long answer is cut to what the popup holds",
       std::string(70, 'q'),
       "\r",
       {bad + std::string(76 - 35, 'q')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    run.Open(Small_Family());
    run.Set("--nyy----");
    std::string keys = c.typed + "\r" + c.keys;
    if (c.typed != "X") keys += "x\r";
    run.Run(keys, Run_RIN_Menu);
    EXPECT_EQ(run.popups, c.popups);
    EXPECT_EQ(run.app.Command_Text, "x");
  }
}

TEST(RinMenu, PromptOnAClearedScreen) {
  ReportRun run;
  run.Open(Small_Family());
  run.Run("x\r", Run_RIN_Menu);
  ASSERT_FALSE(run.screens.empty());
  const ScreenGrid& s = run.screens[0];
  EXPECT_EQ(s.Text_At(2, 3, 9), "Wirlo 1.0");
  std::string prompt = "Enter a Valid RIN, All, NameF, DateF, PlaceF, or X (exit): ";
  EXPECT_EQ(s.Text_At(4, 2, static_cast<int>(prompt.size())), prompt);
  EXPECT_EQ(run.fake.keys.discards, 1);
}

TEST(RinListing, LogLayoutAndTotal) {
  ReportRun run;
  run.Open(Small_Family());
  run.Log_On();
  // Whole seconds are read at both ends: 1.999 s to 3.001 s is 2 seconds.
  run.fake.clock.ms = 1999;
  run.fake.clock.step_ms = 1002;
  run.Run("\r", List_All_RINs);
  Lines log = run.Log();
  ASSERT_EQ(log.size(), 3u + 2 * 9 + 1);
  EXPECT_EQ(Lines(log.begin(), log.begin() + 9),
            (Lines{" ", " ", " ---------------- RINs Listing --------------",
                   " RIN: 1 William Smith,", "    b. ??? ??, 1820 in Leeds, England",
                   " RIN: 2 Mary Jones,", "    b. Mar  2, 1825 in York", " RIN: 3 John Adam Smith,",
                   "    b. ABT Nov 15, 1850 in Boston, Massachusetts"}));
  EXPECT_EQ(log[15], " RIN: 7 {This RIN has been deleted from your database},");
  EXPECT_EQ(log[16], "    b.  in ");
  EXPECT_EQ(log.back(), " ------------ End of RINs Listing -----------");
  EXPECT_EQ(run.popups, Lines{"msg: Total RINs: 9  Run Time: 2 Seconds"});
}

TEST(RinListing, EmptyDatabase) {
  ReportRun run;
  run.Log_On();
  run.Run("\r", List_All_RINs);
  EXPECT_EQ(run.Log(), (Lines{" ", " ", " ---------------- RINs Listing --------------",
                              " ------------ End of RINs Listing -----------"}));
  EXPECT_EQ(run.popups, Lines{"msg: Total RINs: 0  Run Time: 0 Seconds"});
}

TEST(RinFilter, LogLayout) {
  ReportRun run;
  run.Open(Small_Family());
  run.Log_On();
  run.Run("datef\rNov 15\r\rx\r", Run_RIN_Menu);
  EXPECT_EQ(run.Log(),
            (Lines{" ", " ", " RIN Filter report (Date) for: Nov 15",
                   " ------------------------------------",
                   "\xFA John Adam Smith, b. ABT Nov 15, 1850 ", "  in Boston, Massachusetts (3)",
                   " ------------------------", " End of RIN Filter Report"}));
  EXPECT_EQ(run.popups, (Lines{"text: Enter a RIN Date filter", "msg:  Done! "}));
  EXPECT_EQ(run.app.Command_Text, "x");
}

TEST(RinFilter, MatchesAnyPieceIgnoringTheCaseOfLetters) {
  struct Case {
    const char* name;
    const char* kind;
    std::string filter;
    std::vector<int> rins;
  } cases[] = {
      {"surname", "Name", "smith", {1, 3, 4, 5, 9}},
      {"capitals match small letters", "Name", "SMITH", {1, 3, 4, 5, 9}},
      {"given name", "Name", "adam", {3}},
      {"deleted records by their message", "Name", "deleted", {7}},
      {"birthday list", "Date", "Nov", {3, 4}},
      {"day with one blank matches nobody", "Date", "Nov 5", {}},
      {"day with two blanks", "Date", "Nov  5", {4}},
      {"year", "Date", "1820", {1}},
      {"qualifier", "Date", "abt", {3}},
      {"place piece", "Place", "BOSTON", {3, 4}},
      {"no place", "Place", "{not known}", {5, 6, 8, 9}},
      {"empty filter lists everyone", "Place", "", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    run.Open(Small_Family());
    run.Log_On();
    run.Run(c.filter + "\r\r", [&](RunContext& app) { Run_RIN_Filter(app, c.kind); });
    EXPECT_EQ(Listed_Numbers(run.Log(), '(', "  in "), c.rins);
    EXPECT_EQ(run.app.Command_Text, c.filter);  // the filter text is not lower-cased
  }
}

TEST(RinFilter, EmptyDatabase) {
  ReportRun run;
  run.Log_On();
  run.Run("x\r\r", [](RunContext& app) { Run_RIN_Filter(app, "Name"); });
  EXPECT_EQ(run.Log(),
            (Lines{" ", " ", " RIN Filter report (Name) for: x", " -------------------------------",
                   " ------------------------", " End of RIN Filter Report"}));
}

}  // namespace
}  // namespace wirlo

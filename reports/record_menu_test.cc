// The RIN and MRIN menus over one table: the same answers, listing and
// filter mechanics, each with its own texts and fields.
#include "reports/record_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/mrin_menu.h"
#include "reports/report_test_support.h"
#include "reports/rin_menu.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;

// One menu as the command loop reaches it, with the number of its records
// in the small family.
struct Menu {
  // Also fills in the expected popup texts and labels the failure traces.
  const char* word;  // "RIN" or "MRIN"
  void (*run)(RunContext& app);
  // Runs the listing directly, without the menu loop, so a test needs no x to leave it.
  void (*list)(RunContext& app);
  // Takes the kind as "Name", "Date" or "Place", not as the word typed at the menu, and asks for
  // the filter text itself.
  void (*filter)(RunContext& app, const std::string& kind);
  // Deleted records keep their numbers and count too: RIN 7 is among the 9 and MRIN 3 among the 5.
  unsigned count;
};

// RIN comes first: the empty-database tests pick their expected lines by the same index.
const Menu Menus[] = {
    {"RIN", Run_RIN_Menu, List_All_RINs, Run_RIN_Filter, 9},
    {"MRIN", Run_MRIN_Menu, List_All_MRINs, Run_MRIN_Filter, 5},
};

// Types each answer into both menus and compares the popups. The order of the checks shows in the
// results: "all " differs from "all" by its blank and holds no digits, so it is rejected. "-3"
// becomes 65536 - 3 = 65533, which is a number but beyond both counts, so the summary refuses it.
// "65539" leaves 3 and brings up record 3.
TEST(RecordMenu, AnswersAreReadWholeAndLowerCased) {
  struct Case {
    const char* name;
    // Without the Enter that ends it, which the loop below adds.
    std::string typed;
    std::string keys;  // for the popups the answer brings
    // The popups; "@" stands for the menu's word, "#" for its record count.
    std::vector<std::string> popups;
  } cases[] = {
      {"exit in capitals", "X", "", {}},
      {"all in capitals", "ALL", "\r", {"msg: Total @s: #  Run Time: 0 Seconds"}},
      {"all with a blank is no word", "all ", "\r", {"bad: all "}},
      {"0 is no number", "0", "\r", {"bad: 0"}},
      {"empty answer", "", "\r", {"bad: "}},
      {"unknown word, lower-cased", "Hello", "\r", {"bad: hello"}},
      {"digits then letters", "3abc", "\r", {"err:  Displayed!"}},
      {"leading blanks and a plus", "  +3", "\r", {"err:  Displayed!"}},
      {"minus wraps to 16 bits", "-3", "\r", {"msg: Invalid @: 65533"}},
      {"modulo 65536", "65539", "\r", {"err:  Displayed!"}},
      {"filter words in any case",
       "NameF",
       "smith\r\r",
       {"text: Enter a @ Name filter", "msg:  Done! "}},
      {"datef", "datef", "\r\r", {"text: Enter a @ Date filter", "msg:  Done! "}},
      {"placef", "PLACEF", "\r\r", {"text: Enter a @ Place filter", "msg:  Done! "}},
      {"a long answer is cut to what the popup holds",
       std::string(70, 'q'),
       "\r",
       {"bad: " + std::string(70, 'q')}},
  };
  for (const Menu& m : Menus) {
    // The "bad: " shorthand in the table stands for this text, which differs between the menus
    // only by the word.
    const std::string bad = std::string("msg: Non-numeric ") + m.word + " or invalid option: ";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(m.word) + ": " + c.name);
      Lines popups;
      // p is a copy, because the placeholders are replaced in it and the same case is used again
      // for the other menu.
      for (std::string p : c.popups) {
        // The 5 skips "msg: ", which is the record's own mark, and 76 characters of popup text
        // remain. For RIN the fixed text takes 35 of them, so 41 of the 70 q's are left; for MRIN
        // it takes 36, which leaves 40.
        if (p.rfind("bad: ", 0) == 0) p = (bad + p.substr(5)).substr(0, 5 + 76);
        // Looks again from the start after each replacement. This ends because neither the words
        // nor the digits contain a placeholder.
        for (size_t at; (at = p.find('@')) != std::string::npos;) p.replace(at, 1, m.word);
        for (size_t at; (at = p.find('#')) != std::string::npos;)
          p.replace(at, 1, std::to_string(m.count));
        popups.push_back(p);
      }
      ReportRun run;
      run.Open(Small_Family());
      run.Set("--nyy----");
      std::string keys = c.typed + "\r" + c.keys;
      // Other answers return to the prompt and need an x to leave. After "X" the menu has already
      // ended, and a further x would stay unread and fail the check for leftover keys in Run.
      if (c.typed != "X") keys += "x\r";
      run.Run(keys, m.run);
      EXPECT_EQ(run.popups, popups);
      // The last answer read is the exit, lower-cased even when typed as "X". It has also replaced
      // any filter text stored on the way.
      EXPECT_EQ(run.app.Command_Text, "x");
    }
  }
}

// Leaves at once, so the first screen kept is the one showing when the menu began to read its
// answer.
TEST(RecordMenu, PromptOnAClearedScreen) {
  for (const Menu& m : Menus) {
    SCOPED_TRACE(m.word);
    ReportRun run;
    run.Open(Small_Family());
    run.Run("x\r", m.run);
    ASSERT_FALSE(run.screens.empty());
    const ScreenGrid& s = run.screens[0];
    EXPECT_EQ(s.Text_At(2, 3, 9), "Wirlo 1.0");
    std::string prompt =
        std::string("Enter a Valid ") + m.word + ", All, NameF, DateF, PlaceF, or X (exit): ";
    // Row 4, column 2 is where Read_Menu_Answer writes the prompt, and the whole length is
    // compared.
    EXPECT_EQ(s.Text_At(4, 2, static_cast<int>(prompt.size())), prompt);
    // Read_Menu_Answer drops pending keys once per answer, and only one answer is read here.
    EXPECT_EQ(run.fake.keys.discards, 1);
  }
}

// Record 3 exists in both tables, so the invalid number message comes from the failed read and not
// from the range of numbers.
TEST(RecordSummary, UnreadableFileGivesItsErrorThenInvalidNumber) {
  struct Case {
    const Menu& menu;
    const char* file;
    Lines popups;
  } cases[] = {
      {Menus[0], Indiv_File, {"err: Error opening: INDIV2.DAT", "msg: Invalid RIN: 3"}},
      {Menus[1], Marr_File, {"err: Error opening: MARR2.DAT", "msg: Invalid MRIN: 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu.word);
    ReportRun run;
    run.Open(Small_Family());
    // Done after Open, which has by then put the files in and taken the record counts.
    run.fake.files.unopenable.insert(c.file);
    run.Log_On();
    // The answer 3 with its Enter, one Enter for each of the two popups, then x to leave the menu
    // that is still running.
    run.Run("3\r\r\rx\r", c.menu.run);
    EXPECT_EQ(run.popups, c.popups);
    // The log is on, yet a summary that could not be read leaves nothing in it.
    EXPECT_EQ(run.Log(), Lines{});
  }
}

// Deleted records are listed under their own numbers, with a message for the name and an empty
// date and place. That is how "b.  in " comes about, while a living person without a birthplace
// gets "{not known}".
TEST(RecordListing, LogLayoutAndTotal) {
  struct Case {
    const Menu& menu;
    Lines log;
  } cases[] = {
      {Menus[0],
       {" ",
        " ",
        " ---------------- RINs Listing --------------",
        " RIN: 1 William Smith,",
        "    b. ??? ??, 1820 in Leeds, England",
        " RIN: 2 Mary Jones,",
        "    b. Mar  2, 1825 in York",
        " RIN: 3 John Adam Smith,",
        "    b. ABT Nov 15, 1850 in Boston, Massachusetts",
        " RIN: 4 Anna Smith,",
        "    b. Nov  5, 1852 in Boston",
        " RIN: 5 Peter Smith,",
        "    b. ??? ??, 1855 in {not known}",
        " RIN: 6 Sarah Brown,",
        "    b. ??? ??, 1830 in {not known}",
        " RIN: 7 {This RIN has been deleted from your database},",
        "    b.  in ",
        " RIN: 8 Kate Green,",
        "    b. ??? ??, ???? in {not known}",
        " RIN: 9 Tom Smith,",
        "    b. ??? ??, 1880 in {not known}",
        " ------------ End of RINs Listing -----------"}},
      {Menus[1],
       {" ", " ", " --------------- MRINs Listing --------------",
        " MRIN: 1 William Smith & Mary Jones,",
        "        m. ABT Jun 15, 1848 in Boston, Massachusetts",
        " MRIN: 2 William Smith & Sarah Brown {divorced},",
        "        m. Jun 10, ???? in {not known}",
        " MRIN: 3 {This MRIN has been deleted from your database},", "        m.  in ",
        " MRIN: 4 Peter Smith & Kate Green,", "        m. ??? ??, 1880 in {not known}",
        " MRIN: 5 John Adam Smith & ,", "        m. ??? ??, 1875 in {not known}",
        " ----------- End of MRINs Listing -----------"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu.word);
    ReportRun run;
    run.Open(Small_Family());
    run.Log_On();
    // Whole seconds are read at both ends: 1.999 s to 3.001 s is 2 seconds.
    run.fake.clock.ms = 1999;
    // Each reading is cut before the subtraction: 1999 ms gives 1 and 3001 ms gives 3, so the
    // result is 2, although only 1002 ms lie between them.
    run.fake.clock.step_ms = 1002;
    // The single Enter closes the popup with the total.
    run.Run("\r", c.menu.list);
    // The total goes to the popup alone, so the log ends with the closing frame.
    EXPECT_EQ(run.Log(), c.log);
    EXPECT_EQ(run.popups, Lines{"msg: Total " + std::string(c.menu.word) +
                                "s: " + std::to_string(c.menu.count) + "  Run Time: 2 Seconds"});
  }
}

// Open is not called, so the counts stay at 0. The frames are still printed with nothing between
// them, and even number 1 is invalid.
TEST(RecordListing, EmptyDatabase) {
  const Lines frames[] = {
      {" ---------------- RINs Listing --------------",
       " ------------ End of RINs Listing -----------"},
      {" --------------- MRINs Listing --------------",
       " ----------- End of MRINs Listing -----------"},
  };
  for (int i = 0; i < 2; ++i) {
    const Menu& m = Menus[i];
    SCOPED_TRACE(m.word);
    ReportRun run;
    run.Log_On();
    // The first Enter closes the total of the listing. Then 1 is asked for in the menu, an Enter
    // closes its message, and x leaves.
    run.Run("\r1\r\rx\r", [&](RunContext& app) {
      m.list(app);
      m.run(app);
    });
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(run.Log(), (Lines{" ", " ", frames[i][0], frames[i][1]}));
    const std::string word = m.word;
    EXPECT_EQ(run.popups, (Lines{"msg: Total " + word + "s: 0  Run Time: 0 Seconds",
                                 "msg: Invalid " + word + ": 1"}));
  }
}

// Goes through the menu loop, so the typed filter word, the report and the return to the prompt
// are checked together. "Nov 15" finds only RIN 3, and "boston" finds the Boston marriage despite
// its small letter. The keys are the filter word, the filter text, an Enter for the closing popup,
// and x.
TEST(RecordFilter, LogLayout) {
  struct Case {
    const Menu& menu;
    std::string keys;
    Lines log;
    Lines popups;
  } cases[] = {
      {Menus[0],
       "datef\rNov 15\r\rx\r",
       {" ", " ", " RIN Filter report (Date) for: Nov 15", " ------------------------------------",
        "\xFA John Adam Smith, b. ABT Nov 15, 1850 ", "  in Boston, Massachusetts (3)",
        " ------------------------", " End of RIN Filter Report"},
       {"text: Enter a RIN Date filter", "msg:  Done! "}},
      // The MRIN report ends with two more blank lines in the log.
      {Menus[1],
       "placef\rboston\r\rx\r",
       {" ", " ", " MRIN Filter report (Place) for: boston",
        " --------------------------------------",
        "\xFA William Smith & Mary Jones, m. ABT Jun 15, 1848 ",
        "  in Boston, Massachusetts {m1/g1/b2}", " -------------------------",
        " End of MRIN Filter Report", " ", " "},
       {"text: Enter a MRIN Place filter", "msg:  Done! "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu.word);
    ReportRun run;
    run.Open(Small_Family());
    run.Log_On();
    run.Run(c.keys, c.menu.run);
    EXPECT_EQ(run.Log(), c.log);
    EXPECT_EQ(run.popups, c.popups);
    // The filter had stored its own text here, and the exit answer replaced it.
    EXPECT_EQ(run.app.Command_Text, "x");
  }
}

// The record numbers a filter report listed, from the number at the end of
// its "  in ..." lines: "(3)" for individuals, "{m3/g1/b2}" for marriages.
std::vector<int> Listed_Numbers(const Lines& log) {
  std::vector<int> numbers;
  for (const std::string& line : log) {
    // A record takes two lines in the report and only the second starts this way, so each record
    // is counted once and headings are passed over.
    if (line.rfind("  in ", 0) != 0) continue;
    // A place of "{not known}" also opens a brace, but the m that must follow keeps it from being
    // taken for a marriage mark.
    size_t marriage = line.rfind("{m");
    // Moves to the first digit: past "{m" for a marriage, past "(" for an individual. Searching
    // from the right finds the mark at the end even if the place has parentheses of its own.
    size_t at = marriage != std::string::npos ? marriage + 2 : line.rfind('(') + 1;
    // stoi stops at the first character that is no digit, so "3)" gives 3 and "1/g1/b2}" gives 1.
    numbers.push_back(std::stoi(line.substr(at)));
  }
  return numbers;
}

// The filter tests the text as the reports print it. Days are padded to two places, so "Nov  5"
// finds RIN 4 and "Nov 5" finds nobody. Deleted records match on their message, and their empty
// place is not "{not known}", which is why RIN 7 is absent from that case. MRIN 5 has no wife but
// still contains " & ".
TEST(RecordFilter, MatchesAnyPieceIgnoringTheCaseOfLetters) {
  struct Case {
    const char* name;
    const Menu& menu;
    const char* kind;
    std::string filter;
    // In ascending order, since the report walks the record numbers upwards.
    std::vector<int> listed;
  } cases[] = {
      {"surname", Menus[0], "Name", "smith", {1, 3, 4, 5, 9}},
      {"capitals match small letters", Menus[0], "Name", "SMITH", {1, 3, 4, 5, 9}},
      {"given name", Menus[0], "Name", "adam", {3}},
      {"deleted records by their message", Menus[0], "Name", "deleted", {7}},
      {"birthday list", Menus[0], "Date", "Nov", {3, 4}},
      {"day with one blank matches nobody", Menus[0], "Date", "Nov 5", {}},
      {"day with two blanks", Menus[0], "Date", "Nov  5", {4}},
      {"year", Menus[0], "Date", "1820", {1}},
      {"qualifier", Menus[0], "Date", "abt", {3}},
      {"place piece", Menus[0], "Place", "BOSTON", {3, 4}},
      {"no place", Menus[0], "Place", "{not known}", {5, 6, 8, 9}},
      {"empty filter lists everyone", Menus[0], "Place", "", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"either spouse", Menus[1], "Name", "SMITH", {1, 2, 4, 5}},
      {"the joining text", Menus[1], "Name", " & ", {1, 2, 4, 5}},
      {"divorced couples", Menus[1], "Name", "Divorced", {2}},
      {"deleted marriages", Menus[1], "Name", "deleted", {3}},
      {"anniversary list", Menus[1], "Date", "jun", {1, 2}},
      {"marriage without a place", Menus[1], "Place", "{NOT KNOWN}", {2, 4, 5}},
      {"empty filter lists every marriage", Menus[1], "Date", "", {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu.word) + ": " + c.name);
    ReportRun run;
    run.Open(Small_Family());
    run.Log_On();
    // Calls the filter without the menu loop, so the keys are just the filter text and an Enter
    // for the closing popup.
    run.Run(c.filter + "\r\r", [&](RunContext& app) { c.menu.filter(app, c.kind); });
    EXPECT_EQ(Listed_Numbers(run.Log()), c.listed);
    EXPECT_EQ(run.app.Command_Text, c.filter);  // the filter text is not lower-cased
  }
}

// With no records the heading is followed directly by the closing lines. The MRIN underlines are
// one dash longer, like their texts, and two blank lines end that report.
TEST(RecordFilter, EmptyDatabase) {
  const Lines logs[] = {
      {" ", " ", " RIN Filter report (Name) for: x", " -------------------------------",
       " ------------------------", " End of RIN Filter Report"},
      {" ", " ", " MRIN Filter report (Name) for: x", " --------------------------------",
       " -------------------------", " End of MRIN Filter Report", " ", " "},
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(Menus[i].word);
    ReportRun run;
    run.Log_On();
    run.Run("x\r\r", [&](RunContext& app) { Menus[i].filter(app, "Name"); });
    EXPECT_EQ(run.Log(), logs[i]);
  }
}

}  // namespace
}  // namespace wirlo

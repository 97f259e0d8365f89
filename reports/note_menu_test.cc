/*
 * Checks the note reports on a database of two people, one with notes and one without. Some tests
 * call Show_One_Note_Pad directly; the others type into Run_Note_Menu, so their key strings must
 * answer each prompt and popup in turn and end with x to leave the loop. Results are read from the
 * log, the list of popups and, for the line that only the log gets, the captured screen.
 */
#include "reports/note_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_test_support.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;

// RIN 1 has a note pad of two lines, RIN 2 none.
PafWriter Two_Pads() {
  PafWriter w;
  PafWriter::Person p;
  p = {{"Ada"}, "Byron", "", 'F'};
  // The newline splits the note into two lines of the log.
  p.Note = "Wrote notes\nOn engines";
  w.Individual(p);
  p = {{"Bob"}, "Byron", "", 'M'};
  w.Individual(p);
  return w;
}

// A single pad ends right after its last note line, without the blank line that the full listing
// puts before the end line. A number above the count gives a popup and an empty log.
TEST(NotePad, SinglePadLayouts) {
  struct Case {
    const char* name;
    uint16_t rin;
    Lines log;
    Lines popups;
  } cases[] = {
      {"a pad",
       1,
       {" ", " ", " Note Pad of Ada Byron {1}:", " --------------------------", " ", "Wrote notes",
        "On engines", " ------------- End of Note Pad --------------"},
       {"msg:  Done! "}},
      {"a pad without notes",
       2,
       {" ", " ", " Note Pad of Bob Byron {2}:", " --------------------------", " ", "  {No notes}",
        " ------------- End of Note Pad --------------"},
       {"msg:  Done! "}},
      {"above the count", 3, {}, {"msg: Invalid RIN: 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    run.Open(Two_Pads());
    run.Log_On();
    run.Run("\r", [&](RunContext& app) { Show_One_Note_Pad(app, c.rin); });
    EXPECT_EQ(run.Log(), c.log);
    EXPECT_EQ(run.popups, c.popups);
  }
}

TEST(NotePad, SinglePadEndLineIsLogOnly) {
  ReportRun run;
  run.Open(Two_Pads());
  run.Run("\r", [](RunContext& app) { Show_One_Note_Pad(app, 1); });
  // One popup waits for a key, so one screen is kept. This has to hold before screens[0] is read.
  ASSERT_EQ(run.screens.size(), 1u);
  const ScreenGrid& s = run.screens[0];
  // Row 4 is the blank printed first. The Log_Blank after it takes no row, so the heading follows
  // on row 5, the underline on 6, a blank on 7 and the notes on 8 and 9.
  EXPECT_EQ(s.Text_At(4, 1, 2), "  ");
  EXPECT_EQ(s.Text_At(5, 1, 27), " Note Pad of Ada Byron {1}:");
  EXPECT_EQ(s.Text_At(9, 1, 10), "On engines");
  // Row 10 is where the end line would stand if it went to the screen.
  EXPECT_EQ(s.Text_At(10, 1, 75), std::string(75, ' '));
}

// Each pad prints a blank line before its heading and another after its end line, so two stand
// between the pads of Ada and Bob.
TEST(NoteListing, LogLayout) {
  ReportRun run;
  run.Open(Two_Pads());
  run.Log_On();
  // "all" starts the listing, the bare Enter closes its popup and "x" leaves the menu.
  run.Run("all\r\rx\r", Run_Note_Menu);
  EXPECT_EQ(run.Log(), (Lines{" ",
                              " ",
                              " ------------ Notes Listing (All) -----------",
                              " ",
                              " Note Pad of Ada Byron {1}:",
                              " --------------------------",
                              " ",
                              "Wrote notes",
                              "On engines",
                              " ",
                              " ------------- End of Note Pad --------------",
                              " ",
                              " ",
                              " Note Pad of Bob Byron {2}:",
                              " --------------------------",
                              " ",
                              "  {No notes}",
                              " ",
                              " ------------- End of Note Pad --------------",
                              " ",
                              " ",
                              " ----------- End of Notes Listing -----------"}));
  // The run time goes to the popup and is not in the log.
  EXPECT_EQ(run.popups, Lines{"msg: Done! Run Time: 0 Seconds"});
}

// "ENGINE" finds "On engines", so the search ignores case, while the heading shows the text as it
// was typed. Bob, who has no notes, adds no line.
TEST(NoteFind, LogLayout) {
  ReportRun run;
  run.Open(Two_Pads());
  run.Log_On();
  // Four answers: the menu word, the text to find, Enter for the "Done!" popup, and x.
  run.Run("find\rENGINE\r\rx\r", Run_Note_Menu);
  EXPECT_EQ(run.Log(), (Lines{" ", " ", " ------ Note search for string: ENGINE ------", " ",
                              "String(s) found in notes for Ada Byron, RIN: 1:",
                              "-----------------------------------------------", "\xFA  On engines",
                              " ", " ------------ End of Note Search ------------"}));
  EXPECT_EQ(run.popups, (Lines{"text: Enter Note Find String", "err: Done!"}));
}

// Shows which branch of the menu an answer takes by the popup it brings up. Any word starting with
// f asks for a search text, so "FALL" searches although it contains "all". For "-3" the number is
// 65536 - 3 = 65533, above the count of 2, and "2nd" opens the pad of RIN 2.
TEST(NoteMenu, Answers) {
  struct Case {
    const char* name;
    std::string typed;
    // What follows the menu answer: for an aborted search, one Enter gives the empty text and the
    // next closes the error.
    std::string keys;
    Lines popups;
  } cases[] = {
      {"f searches",
       "f",
       "\r\r",
       {"text: Enter Note Find String", "err: Find aborted, no text specified!"}},
      {"Find searches",
       "Find",
       "\r\r",
       {"text: Enter Note Find String", "err: Find aborted, no text specified!"}},
      {"fred searches",
       "fred",
       "\r\r",
       {"text: Enter Note Find String", "err: Find aborted, no text specified!"}},
      {"FALL searches, not lists",
       "FALL",
       "zzz\r\r",
       {"text: Enter Note Find String", "err: Done!"}},
      {"ALL lists", "ALL", "\r", {"msg: Done! Run Time: 0 Seconds"}},
      {"empty answer", "", "\r", {"msg: Non-numeric RIN: "}},
      {"0", "0", "\r", {"msg: Non-numeric RIN: 0"}},
      {"a word", "Hello", "\r", {"msg: Non-numeric RIN: hello"}},
      {"minus wraps", "-3", "\r", {"msg: Invalid RIN: 65533"}},
      {"a number then letters", "2nd", "\r", {"msg:  Done! "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    run.Open(Two_Pads());
    run.Log_On();
    // The capital X leaves the loop only because the menu lowers the case of its answers.
    run.Run(c.typed + "\r" + c.keys + "X\r", Run_Note_Menu);
    EXPECT_EQ(run.popups, c.popups);
  }
}

// No database is opened here, so the listing has no records to go through and the search finds
// nothing. Both still write their opening and closing lines and show their popups.
TEST(NoteMenu, EmptyDatabase) {
  ReportRun run;
  run.Log_On();
  run.Run("all\r\rf\rword\r\rx\r", Run_Note_Menu);
  EXPECT_EQ(run.Log(), (Lines{" ", " ", " ------------ Notes Listing (All) -----------", " ",
                              " ----------- End of Notes Listing -----------", " ", " ",
                              " ------ Note search for string: word ------", " ",
                              " ------------ End of Note Search ------------"}));
  EXPECT_EQ(run.popups, (Lines{"msg: Done! Run Time: 0 Seconds", "text: Enter Note Find String",
                               "err: Done!"}));
}

}  // namespace
}  // namespace wirlo

/*
 * Runs each information screen on a fake platform and compares the character grid with the
 * expected text and colours. Shown types a key in advance, lets the screen draw itself, and copies
 * the grid at the moment the key is asked for. The tests then read that copy, either raw through
 * Text_At or trimmed through Line. One test covers the frame common to all the screens, and the
 * others pin the wording and layout of single screens, so an edit to a text table may need a
 * matching edit here.
 */
#include "screens/info_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "console/frames.h"
#include "platform/testing/fake_platform.h"

namespace wirlo {
namespace {

struct InfoScreensTest : ::testing::Test {
  InfoScreensTest() { Setup_Screen(console); }

  // Shows the screen and hands back the grid as it stood while the key was awaited.
  ScreenGrid Shown(void (*show)(Console&)) {
    ScreenGrid seen;
    // The key must be queued before show runs, since the screen waits for one before it returns.
    fake.keys.Type("q");
    fake.keys.on_key = [&](int) { seen = grid; };
    show(console);
    // The hook holds a reference to the local seen, so it must be removed before this function
    // returns.
    fake.keys.on_key = nullptr;
    return seen;
  }
  // The text of a row from column 2, trailing blanks removed.
  static std::string Line(const ScreenGrid& g, int row) {
    std::string text = g.Text_At(row, 2, 79);
    // For a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is an
    // empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  FakePlatform fake;
  ScreenGrid grid;
  // Members are built in the order declared. The console is given the grid and the fake's parts,
  // so it has to come after them.
  Console console{grid, fake.keys, fake.display};
};

TEST_F(InfoScreensTest, EveryScreenHasItsCentredTitleAndTheYellowFooter) {
  struct Case {
    void (*show)(Console&);
    std::string title;
  } cases[] = {
      {Show_Welcome_Screen, "Welcome to Wirlo"},
      {Show_Cheat_Sheet, "Wirlo Cheat-Sheet"},
      {Show_Release_Notes, "Wirlo Version Release Notes"},
      {Show_Research_Interests, "I am Researching the Following:"},
      {Show_Inside_Screen, "Inside Wirlo"},
      {Show_Classifieds, "Classifieds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ScreenGrid seen = Shown(c.show);
    // The title is centred in the 76 columns from column 3, and an odd blank goes to the right.
    // "Classifieds" has 11 letters, so it gets 32 blanks before and 33 after.
    size_t before = (76 - c.title.size()) / 2;
    EXPECT_EQ(seen.Text_At(2, 3, 76),
              std::string(before, ' ') + c.title + std::string(76 - before - c.title.size(), ' '));
    // The 24 characters of the footer fill columns 56 to 79, and the read takes in the blank on
    // either side.
    EXPECT_EQ(seen.Text_At(25, 55, 26), " <Press ENTER to Proceed> ");
    for (int column = 56; column <= 79; ++column) EXPECT_EQ(seen.At(25, column).Fg, Colour_Yellow);
    for (int row = 4; row <= 24; ++row) {
      EXPECT_EQ(seen.At(row, 1).Ch, ' ') << "row " << row;
      EXPECT_EQ(seen.At(row, 80).Ch, ' ') << "row " << row;
      EXPECT_EQ(seen.At(row, 2).Fg, Colour_White) << "row " << row;
    }
    // The key is not echoed; the footer stays, the colour is white again.
    EXPECT_EQ(grid, seen);
    // The colour and cursor are read from the live grid, because the screen resets them only after
    // the key.
    EXPECT_EQ(grid.Text_Colour(), Colour_White);
    EXPECT_EQ(grid.Cursor_Row(), 25);
    EXPECT_EQ(grid.Cursor_Column(), 56);
  }
}

TEST_F(InfoScreensTest, CheatSheetRows) {
  struct Case {
    int row;
    const char* text;
  } cases[] = {
      {4, ""},
      {5, "From the main menu prompt you may enter one of the following commands:"},
      {6, ""},
      {7, "  LOG/NOLOG - LOG enables logging to a text file (everything displayed is"},
      {9, "WAIT/NOWAIT - WAIT will pause the display when it fills; you must press"},
      {13, "              for a particular string, e.g., search the note file for 'ARMY'."},
      {17, "              SURNAME or place of birth."},
      {20, "              create an anniversary list or report all MRINs with a particular"},
      {22, "          H - Display this cheat-sheet."},
      {23, "     EXPORT - Export RIN/MRIN data."},
      {24, "Consult your Wirlo user's guide for additional information."},
  };
  ScreenGrid seen = Shown(Show_Cheat_Sheet);
  for (const Case& c : cases) EXPECT_EQ(Line(seen, c.row), c.text) << "row " << c.row;
  // Text begins in column 2, so the 13th character of a line is in column 14.
  for (int row : {7, 9, 11, 14, 18, 22, 23}) EXPECT_EQ(seen.At(row, 14).Ch, '-') << "row " << row;
  EXPECT_EQ(seen.At(20, 79).Ch, 'r');  // the longest line ends in column 79
}

TEST_F(InfoScreensTest, WelcomeScreenIntroducesWirloAsAnAddOn) {
  ScreenGrid seen = Shown(Show_Welcome_Screen);
  std::string row7 = Line(seen, 7);
  std::string ending = "sometimes called an add-on or simply a";
  EXPECT_LE(row7.size(), 74u);
  // This must stop the test on a short row: the unsigned subtraction below would wrap and substr
  // would throw.
  ASSERT_GE(row7.size(), ending.size());
  EXPECT_EQ(row7.substr(row7.size() - ending.size()), ending);
  EXPECT_EQ(Line(seen, 8),
            "utility. Wirlo allows you to generate additional reports including birthday");
  EXPECT_EQ(Line(seen, 19), "Refer to your user's guide for additional information.");
  EXPECT_EQ(Line(seen, 16), "");
}

TEST_F(InfoScreensTest, InsideScreenRowElevenEndsWithABlank) {
  ScreenGrid seen = Shown(Show_Inside_Screen);
  // Line would trim the end of the row, so the raw text is read. The string has 72 characters with
  // its closing blank, and the 73rd column is blank as well.
  EXPECT_EQ(seen.Text_At(11, 2, 73),
            "display. The photos must also be in the same directory as Wirlo. Again,  ");
  EXPECT_EQ(Line(seen, 5),
            "All Wirlo files must reside in the same directory as your PAF/Family Records");
}

TEST_F(InfoScreensTest, ResearchScreenHasSurnamesAndAPedigreeChart) {
  ScreenGrid seen = Shown(Show_Research_Interests);
  for (int row = 5; row <= 7; ++row) EXPECT_NE(Line(seen, row), "") << row;
  EXPECT_NE(Line(seen, 5).find(':'), std::string::npos);
  EXPECT_NE(Line(seen, 7).find(':'), std::string::npos);
  // One row with a bar and one with an underscore are enough; the loop itself demands only that no
  // row of the chart is empty.
  bool bars = false, rules = false;
  for (int row = 9; row <= 23; ++row) {
    std::string line = Line(seen, row);
    EXPECT_NE(line, "") << row;
    bars |= line.find('|') != std::string::npos;
    rules |= line.find('_') != std::string::npos;
  }
  EXPECT_TRUE(bars && rules);
  EXPECT_EQ(Line(seen, 24), "");
}

TEST_F(InfoScreensTest, ClassifiedsHaveTwoAdvertisementsAndARule) {
  ScreenGrid seen = Shown(Show_Classifieds);
  // The whole row is compared: one blank, 77 rule characters and two blanks make 80 columns.
  EXPECT_EQ(seen.Text_At(14, 1, 80), " " + std::string(77, '\xC4') + "  ");
  for (int row = 5; row <= 12; ++row) EXPECT_NE(Line(seen, row), "") << row;
  for (int row = 16; row <= 23; ++row) EXPECT_NE(Line(seen, row), "") << row;
  EXPECT_EQ(Line(seen, 13), "");
  EXPECT_EQ(Line(seen, 15), "");
}

}  // namespace
}  // namespace wirlo

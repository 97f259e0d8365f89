/*
 * Checks the frames cell by cell on a grid set up as the program would set it up. Message and
 * error boxes are examined after the call, since they stay on screen. The questions erase
 * themselves before returning, so their boxes are examined from the on_key hook, which runs as a
 * key is delivered and before the console acts on it. Most tests use 80 by 25 cells, where popups
 * take rows 11 to 13; a taller screen at the end shows that the position follows the reported
 * size.
 */
#include "console/frames.h"

#include <gtest/gtest.h>

#include <string>

#include "console/stop_request.h"
#include "platform/testing/fake_platform.h"

namespace wirlo {
namespace {

// Setup_Screen runs in the constructor body, when the members exist, so each test starts with a
// cleared white on blue screen and known dimensions. The size arguments let a derived fixture
// choose another screen.
struct FramesTest : ::testing::Test {
  explicit FramesTest(int columns = 80, int rows = 25) : grid(columns, rows) {
    Setup_Screen(console);
  }
  FakePlatform fake;
  ScreenGrid grid;
  // Must stay below fake and grid: members are built in order of declaration, and this one is
  // built from both.
  Console console{grid, fake.keys, fake.display};

  // True when every cell of the row from column, length cells, has these colours.
  bool Colours(int row, int column, int length, uint8_t fg, uint8_t bg) const {
    // Both colours must match in every cell; the end column is not included, so column 1 with
    // length 80 covers a full row.
    for (int c = column; c < column + length; ++c)
      if (grid.At(row, c).Fg != fg || grid.At(row, c).Bg != bg) return false;
    return true;
  }
};

std::string Repeat(char ch, size_t n) { return std::string(n, ch); }

TEST_F(FramesTest, SetupScreenSavesColoursAndRestoreScreenReturnsToThem) {
  // A second grid is used because the fixture's has been through Setup_Screen already. Colours 3
  // and 5 differ from white and blue, so a value that was not saved would show.
  ScreenGrid other(80, 25);
  other.Set_Text_Colour(3);
  other.Set_Back_Colour(5);
  Console c(other, fake.keys, fake.display);
  Setup_Screen(c);
  EXPECT_EQ(c.Saved_Text_Colour, 3);
  EXPECT_EQ(c.Saved_Back_Colour, 5);
  // A cell in the middle of the screen shows that the clearing used the new colours, not just that
  // later writes would.
  EXPECT_EQ(other.At(12, 40).Fg, Colour_White);
  EXPECT_EQ(other.At(12, 40).Bg, Colour_Blue);
  Restore_Screen(c);
  EXPECT_EQ(other.At(12, 40).Fg, 3);
  EXPECT_EQ(other.At(12, 40).Bg, 5);
}

TEST_F(FramesTest, SayGoodbyeShowsSeeYaInRestoredColoursAndSurvivesEndOfInput) {
  // Brings back the colours the grid had before the fixture's setup, which is why the greeting is
  // expected in Colour_Default.
  Restore_Screen(console);
  Write_At(console, 5, 5, "left over");
  // With nothing typed, Wait_Key throws StopRequest, which Say_Goodbye has to catch.
  Say_Goodbye(console);  // no keys: must not throw
  EXPECT_EQ(grid.Text_At(1, 1, 8), "See Ya! ");
  EXPECT_EQ(grid.At(1, 1).Fg, Colour_Default);
  EXPECT_EQ(grid.Text_At(5, 5, 9), Repeat(' ', 9));
}

// The lengths cover an empty title, odd and even room, a title that fills the field exactly, and
// one of 77 that pushes the right border to column 80.
TEST_F(FramesTest, TitleBarsPlaceTheTitleInTheirField) {
  struct Case {
    size_t length;
  } cases[] = {{0}, {15}, {16}, {20}, {37}, {38}, {76}, {77}};
  struct Bar {
    const char* name;
    void (*draw)(Console&, std::string_view);
    int align;  // 0 left, 1 centre, 2 right
  } bars[] = {{"left", Draw_Title_Bar, 0},
              {"centred", Draw_Centred_Title_Bar, 1},
              {"right", Draw_Right_Title_Bar, 2}};
  for (const Bar& bar : bars) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(bar.name) + " title of " + std::to_string(c.length));
      std::string title;
      for (size_t i = 0; i < c.length; ++i) title.push_back(static_cast<char>('a' + i % 26));
      // Text well below the bar shows that drawing a bar clears the rest of the screen; row 10 is
      // expected blank afterwards.
      Write_At(console, 10, 10, "old text");
      bar.draw(console, title);
      // A title of 77 must give room 0; a plain unsigned subtraction would wrap.
      size_t room = c.length < 76 ? 76 - c.length : 0;
      size_t before = bar.align == 0 ? 0 : bar.align == 1 ? room / 2 : room;
      std::string row2 =
          " \xB3" + Repeat(' ', before) + title + Repeat(' ', room - before) + "\xB3";
      // Up to a title of 76 the row has 79 characters and gets one blank here; with 77 it already
      // has 80.
      row2.resize(80, ' ');
      EXPECT_EQ(grid.Row_Text(1), " \xD5" + Repeat('\xCD', 76) + "\xB8 ");
      EXPECT_EQ(grid.Row_Text(2), row2);
      EXPECT_EQ(grid.Row_Text(3), " \xD4" + Repeat('\xCD', 76) + "\xBE ");
      EXPECT_EQ(grid.Row_Text(10), Repeat(' ', 80));
      for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(Colours(row, 1, 80, Colour_White, Colour_Blue));
      EXPECT_EQ(grid.Cursor_Row(), 4);
      EXPECT_EQ(grid.Cursor_Column(), 1);
    }
  }
}

// Written with plain numbers, apart from the formula in the test above, to fix which side gets the
// odd blank. The field starts at column 3, after a blank and the frame.
TEST_F(FramesTest, CentredTitleOfFifteenHasThirtyBlanksBeforeAndThirtyOneAfter) {
  Draw_Centred_Title_Bar(console, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(grid.Text_At(2, 3, 76), Repeat(' ', 30) + "ABCDEFGHIJKLMNO" + Repeat(' ', 31));
}

// 76 is the limit because the box needs two frame columns and keeps two more free. A text of 77 is
// cut to 76 and gives the same box, columns 1 to 78.
TEST_F(FramesTest, ShowMessageBoxIsAsWideAsItsText) {
  struct Case {
    size_t length;
    size_t shown;  // a text longer than the screen allows is cut
  } cases[] = {{0, 0}, {16, 16}, {20, 20}, {37, 37}, {38, 38}, {76, 76}, {77, 76}};
  for (const Case& c : cases) {
    SCOPED_TRACE("message of " + std::to_string(c.length));
    grid.Clear();
    std::string text;
    for (size_t i = 0; i < c.length; ++i) text.push_back(static_cast<char>('A' + i % 26));
    // One key must be queued or the wait inside Show_Message would throw; the count of keys left
    // at the end shows that it was used.
    fake.keys.Type("q");
    Show_Message(console, text);
    int left = (80 - static_cast<int>(c.shown)) / 2 - 1;
    int width = static_cast<int>(c.shown) + 2;
    EXPECT_EQ(grid.Text_At(11, left, width), "\xD5" + Repeat('\xCD', c.shown) + "\xB8");
    EXPECT_EQ(grid.Text_At(12, left, width), "\xB3" + text.substr(0, c.shown) + "\xB3");
    EXPECT_EQ(grid.Text_At(13, left, width), "\xD4" + Repeat('\xCD', c.shown) + "\xBE");
    for (int row = 11; row <= 13; ++row) {
      EXPECT_TRUE(Colours(row, left, width, Colour_Yellow, Colour_Blue));
      EXPECT_EQ(grid.At(row, left - 1).Ch, ' ');
      EXPECT_EQ(grid.At(row, left + width).Ch, ' ');
    }
    EXPECT_EQ(grid.Text_Colour(), Colour_White);
    EXPECT_EQ(grid.Back_Colour(), Colour_Blue);
    EXPECT_EQ(fake.keys.Left(), 0u);
  }
}

TEST_F(FramesTest, LoggingDisabledMessageCoversRowsElevenToThirteenColumnsThirtyOneToFortyEight) {
  fake.keys.Type("\x1bOP");  // F1: a function key continues too
  Show_Message(console, "Logging Disabled");
  // 16 characters and two borders make 18 columns from 31 to 48. Reading 20 cells from column 30
  // takes in the blank on either side.
  EXPECT_EQ(grid.Text_At(12, 30, 20), " \xB3Logging Disabled\xB3 ");
  EXPECT_EQ(grid.At(11, 31).Ch, 0xD5);
  EXPECT_EQ(grid.At(13, 48).Ch, 0xBE);
  EXPECT_EQ(grid.At(10, 31).Ch, ' ');
  EXPECT_EQ(grid.At(14, 31).Ch, ' ');
}

// The box has a fixed width of 39, so each one covers the one before and the screen needs no
// clearing between lengths.
TEST_F(FramesTest, ShowErrorFillsThirtySevenColumnsAndCutsLongerTexts) {
  size_t lengths[] = {0, 16, 20, 37, 38, 76, 77};
  for (size_t length : lengths) {
    SCOPED_TRACE("error of " + std::to_string(length));
    std::string text;
    for (size_t i = 0; i < length; ++i) text.push_back(static_cast<char>('a' + i % 26));
    fake.keys.Type("\r");
    Show_Error(console, text);
    std::string shown = text.substr(0, 37);
    shown.resize(37, ' ');
    // Column 18 is one left of the box and the 41 cells end one right of it, so a box too wide or
    // out of place fails here.
    EXPECT_EQ(grid.Text_At(11, 18, 41), " \xD5" + Repeat('\xCD', 37) + "\xB8 ");
    EXPECT_EQ(grid.Text_At(12, 18, 41), " \xB3" + shown + "\xB3 ");
    // The caption row adds up to the same 39: a corner, 18 rule characters, 17 letters and blanks
    // between two caption marks, and a corner.
    EXPECT_EQ(grid.Text_At(13, 18, 41),
              " \xD4" + Repeat('\xCD', 18) + "\xB5" + "ENTER to Continue" + "\xC6\xBE ");
    for (int row = 11; row <= 13; ++row)
      EXPECT_TRUE(Colours(row, 19, 39, Colour_Yellow, Colour_Blue));
  }
}

// The prompt of 38 is cut to 35, which leaves no rule between its caption and the corner. Of 45
// characters typed, the last four are refused and Enter still ends the reply.
TEST_F(FramesTest, AskTextReadsTheReplyAndErasesItself) {
  struct Case {
    const char* name;
    std::string prompt;
    std::string typed;
    std::string reply;
  } cases[] = {
      {"plain", "Enter LOG name", "family.log\r", "family.log"},
      {"only enter", "Enter LOG name", "\r", ""},
      {"backspace", "Enter LOG name", "abx\bc\r", "abc"},
      {"empty prompt", "", "A\r", "A"},
      {"long prompt is cut", std::string(38, 'p'), "z\r", "z"},
      {"past 41 refused", "Enter LOG name", std::string(45, 'k') + "\r", std::string(41, 'k')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.Clear();
    std::string prompt = c.prompt.substr(0, 35);
    // The hook runs for every key, but the box is checked just once, before typing has changed its
    // middle row.
    bool first = true;
    fake.keys.on_key = [&](int) {
      // Before the first key the box stands with the prompt in its top border.
      if (!first) return;
      first = false;
      // "Enter LOG name" has 14 characters, so 21 rule characters follow it.
      EXPECT_EQ(grid.Text_At(11, 19, 39),
                "\xD5\xB5" + prompt + "\xC6" + Repeat('\xCD', 35 - prompt.size()) + "\xB8");
      EXPECT_EQ(grid.At(12, 19).Ch, 0xB3);
      EXPECT_EQ(grid.At(12, 57).Ch, 0xB3);
      EXPECT_EQ(grid.Text_At(13, 19, 39), "\xD4" + Repeat('\xCD', 30) + "\xB5" + "ENTER\xC6\xBE");
      EXPECT_TRUE(Colours(11, 19, 39, Colour_Yellow, Colour_Blue));
    };
    fake.keys.Type(c.typed);
    int discards = fake.keys.discards;
    EXPECT_EQ(Ask_Text(console, c.prompt), 0);
    // The hook holds references to locals of this loop pass, so it is removed before they go out
    // of scope.
    fake.keys.on_key = nullptr;
    EXPECT_EQ(console.Reply_Text, c.reply);
    // The fake still delivers keys queued before the call, so the reply alone cannot show that
    // Ask_Text discards input; the counter does.
    EXPECT_GT(fake.keys.discards, discards);
    for (int row = 11; row <= 13; ++row) {
      EXPECT_EQ(grid.Text_At(row, 1, 80), Repeat(' ', 80)) << "row " << row;
      // Erased cells must be white on blue again, not yellow blanks.
      EXPECT_TRUE(Colours(row, 19, 39, Colour_White, Colour_Blue));
    }
    EXPECT_EQ(grid.Cursor_Row(), 3);
    EXPECT_EQ(grid.Cursor_Column(), 2);
  }
}

TEST_F(FramesTest, AskTextEchoesInWhiteInsideTheBox) {
  // No Enter is queued: after 'b' the input ends and the read throws, which the test expects.
  fake.keys.Type("ab");
  fake.keys.on_key = [&](int key) {
    // When 'b' is delivered, 'a' has been echoed at column 20 and 'b' has not, so the cursor is at
    // 21.
    if (key != 'b') return;
    EXPECT_EQ(grid.At(12, 20).Ch, 'a');
    EXPECT_EQ(grid.At(12, 20).Fg, Colour_White);
    EXPECT_EQ(grid.Cursor_Column(), 21);
  };
  EXPECT_THROW(Ask_Text(console, "Enter LOG name"), StopRequest);
}

// Columns 20 to 56 are the field; the frame at 19 and 57 and the screen to
// its right stay as they are however much is typed, and Backspace scrolls
// back.
TEST_F(FramesTest, AskTextScrollsALongReplyInsideTheFrame) {
  // No character repeats, so the field shows exactly how far it has scrolled.
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";  // 46
  struct Case {
    const char* name;
    std::string typed;  // before Enter
    // One of the 37 cells is kept for the cursor, so at most 36 characters show. With 37 typed the
    // first is hidden, and with 41 kept the first five are. Taking five back from 40 leaves 35,
    // which fit again with the cursor at 20 + 35 = 55.
    std::string field;  // columns 20 to 56 when Enter comes
    int cursor;
    std::string reply;
  } cases[] = {
      {"short", "abc", "abc" + Repeat(' ', 34), 23, "abc"},
      {"one less than the field", letters.substr(0, 36), letters.substr(0, 36) + " ", 56,
       letters.substr(0, 36)},
      {"the field's width", letters.substr(0, 37), letters.substr(1, 36) + " ", 56,
       letters.substr(0, 37)},
      {"past 41 refused", letters, letters.substr(5, 36) + " ", 56, letters.substr(0, 41)},
      {"backspace scrolls back", letters.substr(0, 40) + "\b\b\b\b\b", letters.substr(0, 35) + "  ",
       55, letters.substr(0, 35)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.Clear();
    // Fills the cells right of the frame, so that an echo running past column 57 would overwrite
    // something visible.
    Write_At(console, 12, 58, "right");
    bool framed = true;
    fake.keys.on_key = [&](int key) {
      // Once false it stays false, so damage to the frame at one key counts even if a later redraw
      // repairs it.
      framed = framed && grid.At(12, 19).Ch == 0xB3 && grid.At(12, 57).Ch == 0xB3 &&
               grid.Text_At(12, 58, 5) == "right";
      // At Enter the field is complete and not yet erased, the last moment when it can be
      // compared.
      if (key != '\r') return;
      EXPECT_EQ(grid.Text_At(12, 20, 37), c.field);
      EXPECT_EQ(grid.Cursor_Column(), c.cursor);
    };
    fake.keys.Type(c.typed + "\r");
    Ask_Text(console, "Enter LOG name");
    fake.keys.on_key = nullptr;
    EXPECT_TRUE(framed);
    EXPECT_EQ(console.Reply_Text, c.reply);
  }
}

TEST_F(FramesTest, AskYesNoAnswersOnlyYAndErasesThirtyNineColumns) {
  struct Case {
    const char* name;
    const char* typed;
    int expected;
  } cases[] = {{"y", "y", 1},      {"Y", "Y", 1}, {"n", "n", 0},
               {"Enter", "\r", 0}, {"x", "x", 0}, {"cursor key", "\x1b[A", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filling the rows with '#' makes the erased stretch visible: columns 29 to 67 turn blank, and
    // 28 and 68 keep their mark.
    for (int row = 11; row <= 13; ++row) Write_At(console, row, 1, Repeat('#', 80));
    fake.keys.on_key = [&](int) {
      EXPECT_EQ(grid.Text_At(11, 29, 19), "\xD5\xB5Prompt?\xC6" + Repeat('\xCD', 8) + "\xB8");
      EXPECT_EQ(grid.Text_At(12, 29, 19), "\xB3" + Repeat(' ', 17) + "\xB3");
      EXPECT_EQ(grid.Text_At(13, 29, 19), "\xD4" + Repeat('\xCD', 12) + "\xB5y/n\xC6\xBE");
      EXPECT_EQ(grid.At(12, 30).Fg, Colour_White);  // the 11 blanks of the answer field
      // The inside runs from column 30 to 46. Its last six cells are outside the answer field and
      // keep the popup's yellow.
      EXPECT_EQ(grid.At(12, 41).Fg, Colour_Yellow);
    };
    fake.keys.Type(c.typed);
    EXPECT_EQ(Ask_Yes_No(console, "Prompt?"), c.expected);
    fake.keys.on_key = nullptr;
    for (int row = 11; row <= 13; ++row) {
      EXPECT_EQ(grid.Text_At(row, 28, 41), "#" + Repeat(' ', 39) + "#") << "row " << row;
      EXPECT_TRUE(Colours(row, 29, 39, Colour_White, Colour_Blue));
    }
    EXPECT_EQ(grid.Cursor_Row(), 3);
    EXPECT_EQ(grid.Cursor_Column(), 2);
  }
}

// With 43 rows the top of a popup is 43 / 2 - 1 = 20, so a row fixed for 25 lines would fail.
struct TallFramesTest : FramesTest {
  TallFramesTest() : FramesTest(80, 43) {}
};

TEST_F(TallFramesTest, PopupsCentreOnTheReportedScreenSize) {
  // One key for each of the three popups, in the order they are called. The key tells the hook
  // which question is on screen: 'n' reaches Ask_Yes_No and Enter reaches Ask_Text.
  fake.keys.Type("mn\r");
  fake.keys.on_key = [&](int key) {
    if (key == 'n') {
      EXPECT_EQ(grid.At(20, 29).Ch, 0xD5);  // Ask_Yes_No
    }
    if (key == '\r') {
      EXPECT_EQ(grid.At(20, 19).Ch, 0xD5);  // Ask_Text
    }
  };
  Show_Message(console, "Logging Disabled");
  EXPECT_EQ(grid.At(20, 31).Ch, 0xD5);
  EXPECT_EQ(grid.At(22, 48).Ch, 0xBE);
  Ask_Yes_No(console, "Prompt?");
  Ask_Text(console, "Enter LOG name");
  // The hook is still set, but a blank matches neither of its branches.
  fake.keys.Type(" ");
  Show_Error(console, "Invalid Command: ");
  // Text starts at column 20, just inside the border at 19, on the middle row of 20 to 22.
  EXPECT_EQ(grid.Text_At(21, 20, 17), "Invalid Command: ");
}

}  // namespace
}  // namespace wirlo

/*
 * Plays scans into a gauge on an 80 column grid and reads the cells back. A scan is imitated by
 * calling Show_Progress with rising indexes after a first call with index 0, because the countdown
 * set there decides which later calls draw. The tests cover the frame, the pace of redraws, the
 * number of filled cells, the colours, the cursor, and scans of one and two records.
 */
#include "console/progress_gauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/fake_platform.h"

namespace wirlo {
namespace {

struct ProgressGaugeTest : ::testing::Test {
  ProgressGaugeTest() {
    grid.Set_Text_Colour(Colour_White);
    grid.Set_Back_Colour(Colour_Blue);
    grid.Clear();
  }
  int Filled() const {
    int n = 0;
    // Each comparison adds 0 or 1, giving the number of filled cells among the ten inside the
    // frame.
    for (int row = 15; row <= 24; ++row) n += grid.At(row, 78).Ch == 0xB2;
    return n;
  }
  // Calls the gauge with the cursor moved away; true when it drew (a drawing
  // call puts the cursor back where the gauge was last drawn).
  bool Redrew(uint32_t index, uint32_t last) {
    // Row 1, column 1 differs from the place Draw uses, so finding the cursor at 5, 9 means that
    // this call restored it. Draw must have run before.
    grid.Set_Cursor(1, 1);
    Show_Progress(console, gauge, index, last);
    return grid.Cursor_Row() == 5 && grid.Cursor_Column() == 9;
  }
  void Draw(uint32_t last) {
    grid.Set_Cursor(5, 9);
    Show_Progress(console, gauge, 0, last);
  }

  FakePlatform fake;
  ScreenGrid grid;
  Console console{grid, fake.keys, fake.display};
  ProgressGauge gauge;
};

TEST_F(ProgressGaugeTest, FirstCallDrawsTheEmptyFrameInYellowAndKeepsTheCursor) {
  grid.Set_Cursor(7, 3);
  EXPECT_EQ(Show_Progress(console, gauge, 0, 99), 0);
  EXPECT_EQ(grid.Text_At(14, 77, 3), "\xD5\xCD\xB8");
  for (int row = 15; row <= 24; ++row) EXPECT_EQ(grid.Text_At(row, 77, 3), "\xB3 \xB3") << row;
  EXPECT_EQ(grid.Text_At(25, 77, 3), "\xD4\xCD\xBE");
  for (int row = 14; row <= 25; ++row)
    for (int column = 77; column <= 79; ++column) {
      EXPECT_EQ(grid.At(row, column).Fg, Colour_Yellow);
      EXPECT_EQ(grid.At(row, column).Bg, Colour_Blue);
    }
  EXPECT_EQ(grid.At(14, 76).Ch, ' ');
  EXPECT_EQ(grid.At(14, 80).Ch, ' ');
  EXPECT_EQ(grid.Cursor_Row(), 7);
  EXPECT_EQ(grid.Cursor_Column(), 3);
  EXPECT_EQ(grid.Text_Colour(), Colour_White);
}

TEST_F(ProgressGaugeTest, LastCallErasesTheGaugeInWhite) {
  Draw(1);
  // The erasing call saves the cursor anew, so it is expected at 9, where it is now, and not where
  // the first call found it.
  grid.Set_Cursor(9, 9);
  Show_Progress(console, gauge, 1, 1);
  for (int row = 14; row <= 25; ++row) {
    EXPECT_EQ(grid.Text_At(row, 77, 3), "   ") << row;
    EXPECT_EQ(grid.At(row, 78).Fg, Colour_White);
  }
  EXPECT_EQ(grid.Cursor_Row(), 9);
  ScreenGrid before = grid;
  Show_Progress(console, gauge, 1, 1);  // erasing with nothing on screen is harmless
  EXPECT_EQ(grid, before);
}

// The pace is one less than the interval, but at least 1. Last 74 gives 99 / 25 = 3 and a redraw
// every 2 calls; last 49 gives 2 and last 24 gives 1, and both redraw on each call.
TEST_F(ProgressGaugeTest, RedrawsAboutTwentyFiveTimesPerScan) {
  struct Case {
    uint32_t last;
    uint32_t every;  // the update calls redraw every this many records
  } cases[] = {{999, 39}, {24, 1}, {49, 1}, {74, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("last " + std::to_string(c.last));
    grid.Clear();
    Draw(c.last);
    std::vector<uint32_t> redraws, expected;
    for (uint32_t i = 1; i < c.last; ++i)
      if (Redrew(i, c.last)) redraws.push_back(i);
    for (uint32_t i = c.every; i < c.last; i += c.every) expected.push_back(i);
    EXPECT_EQ(redraws, expected);
  }
}

// With last 999 the step is 99 and redraws fall on multiples of 39: index 78 still gives 0, 117
// gives 1 and 975 gives 9. With last 24 the step is 2, so 23 gives 11, cut to 10.
TEST_F(ProgressGaugeTest, FillsInTenths) {
  struct Case {
    uint32_t last;
    uint32_t index;
    int filled;
  } cases[] = {
      {999, 78, 0}, {999, 117, 1}, {999, 975, 9}, {19, 9, 9}, {19, 10, 10},
      {19, 18, 10}, {24, 23, 10},  {5, 1, 2},     {5, 4, 8},  {2, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("last " + std::to_string(c.last) + " index " + std::to_string(c.index));
    grid.Clear();
    Draw(c.last);
    // Each index is passed in turn, since skipping some would shift the redraws.
    for (uint32_t i = 1; i <= c.index; ++i) Show_Progress(console, gauge, i, c.last);
    EXPECT_EQ(Filled(), c.filled);
    for (int k = 1; k <= 10; ++k) {
      // Checking each cell, and not just the count, proves that the filled ones are stacked from
      // the bottom without gaps.
      const Cell& cell = grid.At(25 - k, 78);
      EXPECT_EQ(cell.Ch, k <= c.filled ? 0xB2 : ' ') << "cell " << k;
    }
  }
}

TEST_F(ProgressGaugeTest, BetweenRedrawsNothingChanges) {
  Draw(999);
  grid.Set_Cursor(2, 2);
  ScreenGrid before = grid;
  // 38 calls bring the countdown from 40 to 2, one short of a redraw.
  for (uint32_t i = 1; i < 39; ++i) Show_Progress(console, gauge, i, 999);
  EXPECT_EQ(grid, before);
  EXPECT_EQ(grid.Cursor_Row(), 2);
  EXPECT_EQ(grid.Cursor_Column(), 2);
}

// Blanks are written without setting a colour, so they show whichever is current: 3 at first, then
// the white that drawing a filled cell leaves behind.
TEST_F(ProgressGaugeTest, EmptyCellsTakeTheCurrentColourUntilACellIsFilled) {
  Draw(24);
  grid.Set_Text_Colour(3);
  Show_Progress(console, gauge, 1, 24);  // step 2: nothing filled yet
  EXPECT_EQ(grid.At(24, 78).Fg, 3);
  Show_Progress(console, gauge, 2, 24);  // one cell filled, the rest after colour 7
  EXPECT_EQ(grid.At(24, 78).Fg, Colour_Yellow);
  EXPECT_EQ(grid.At(23, 78).Fg, Colour_White);
}

TEST_F(ProgressGaugeTest, ASingleRecordScanDrawsNothing) {
  ScreenGrid before = grid;
  grid.Set_Cursor(6, 6);
  // Index 0 is also the last one here, so no later call would come to erase a frame.
  Show_Progress(console, gauge, 0, 0);
  EXPECT_EQ(grid, before);
}

TEST_F(ProgressGaugeTest, ATwoRecordScanDrawsThenErases) {
  Draw(1);
  EXPECT_EQ(grid.At(14, 77).Ch, 0xD5);
  // Index 1 is already the last, so the scan goes from frame to erasing without an update between.
  Show_Progress(console, gauge, 1, 1);
  EXPECT_EQ(grid.Text_At(14, 77, 3), "   ");
}

TEST_F(ProgressGaugeTest, RedrawPutsTheCursorWhereTheGaugeWasDrawn) {
  Draw(24);
  // Stands for output written during the scan; the redraw does not keep this position.
  grid.Set_Cursor(20, 40);
  Show_Progress(console, gauge, 1, 24);
  EXPECT_EQ(grid.Cursor_Row(), 5);
  EXPECT_EQ(grid.Cursor_Column(), 9);
}

}  // namespace
}  // namespace wirlo

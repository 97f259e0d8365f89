/*
 * Checks where writes are clipped, that the two ways of writing agree, and what Clear leaves
 * behind. Each test sets colours and cursor itself, as both shape the result.
 */
#include "platform/screen_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace wirlo {
namespace {

TEST(ScreenGridTest, WritesClipAtTheRightEdgeAndKeepControlBytesAsGlyphs) {
  ScreenGrid grid(10, 3);
  grid.Set_Text_Colour(14);
  grid.Set_Back_Colour(1);
  grid.Set_Cursor(2, 8);
  // Starting at column 8 of 10, only a, b and the escape byte fit; the line feed and XYZ are
  // dropped, and the cursor stops at 11.
  grid.Write_Text(std::string("ab\x1b\nXYZ", 7));
  EXPECT_EQ(grid.Text_At(2, 8, 3), std::string("ab\x1b"));
  EXPECT_EQ(grid.Row_Text(3), std::string(10, ' '));  // no wrap, no line feed
  EXPECT_EQ(grid.At(2, 9).Fg, 14);
  EXPECT_EQ(grid.At(2, 9).Bg, 1);
  EXPECT_EQ(grid.Cursor_Column(), 11);
}

// Repeated bytes land exactly as the same bytes written as text would,
// wherever the write starts and however far it runs off either edge.
TEST(ScreenGridTest, RepeatedWriteMatchesTextWrite) {
  // Rows 0 and 4 lie just outside the three rows. Column -3 with count 4 ends at column 0, all off
  // the grid; with count 14 it covers all ten columns.
  for (int row : {0, 2, 4}) {
    for (int column = -3; column <= 12; ++column) {
      for (size_t count = 0; count <= 14; ++count) {
        SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column) +
                     " count " + std::to_string(count));
        ScreenGrid text(10, 3), repeated(10, 3);
        for (ScreenGrid* grid : {&text, &repeated}) {
          grid->Set_Text_Colour(14);
          grid->Set_Back_Colour(1);
          grid->Set_Cursor(row, column);
        }
        text.Write_Text(std::string(count, '*'));
        repeated.Write_Repeated('*', count);
        EXPECT_TRUE(text == repeated) << repeated.Dump();
        // Grid equality compares size and cells but not the cursor, so the column needs its own
        // check.
        EXPECT_EQ(text.Cursor_Column(), repeated.Cursor_Column());
      }
    }
  }
}

TEST(ScreenGridTest, ClearUsesTheColoursInForceAndHomesTheCursor) {
  ScreenGrid grid(4, 2);
  EXPECT_EQ(grid.Set_Back_Colour(1), Colour_Default);
  grid.Set_Cursor(2, 3);
  grid.Clear();
  // This is the grid's last cell, so the fill must have reached the end.
  EXPECT_EQ(grid.At(2, 4).Bg, 1);
  EXPECT_EQ(grid.Cursor_Row(), 1);
  EXPECT_EQ(grid.Cursor_Column(), 1);
}

}  // namespace
}  // namespace wirlo

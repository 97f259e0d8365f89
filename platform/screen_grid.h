// The emulated DOS text screen: a grid of cells, each a code page 437 byte with
// a foreground and a background colour, plus the cursor and the colours in
// force. It does no I/O; the renderer turns two grids into terminal output.
#ifndef WIRLO_PLATFORM_SCREEN_GRID_H_
#define WIRLO_PLATFORM_SCREEN_GRID_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wirlo {

// Colours 0-15 are the DOS palette (1 blue, 7 light grey, 14 yellow, ...).
// Colour_Default is the terminal's own colour (SGR 39 or 49), the colour in
// force when the program starts.
constexpr uint8_t Colour_Default = 16;

struct Cell {
  uint8_t Ch = ' ';
  uint8_t Fg = Colour_Default;
  uint8_t Bg = Colour_Default;
  bool operator==(const Cell& o) const { return Ch == o.Ch && Fg == o.Fg && Bg == o.Bg; }
  bool operator!=(const Cell& o) const { return !(*this == o); }
};

class ScreenGrid {
 public:
  explicit ScreenGrid(int columns = 80, int rows = 25);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  // Blanks every cell in the current colours; the cursor goes to row 1, column 1.
  void Clear();
  // Rows and columns count from 1. Positions off the grid are kept; writes
  // there are dropped.
  void Set_Cursor(int row, int column);
  int Cursor_Row() const { return cursor_row_; }
  int Cursor_Column() const { return cursor_column_; }
  // Each returns the colour that was in force before.
  uint8_t Set_Text_Colour(uint8_t colour);
  uint8_t Set_Back_Colour(uint8_t colour);
  uint8_t Text_Colour() const { return fg_; }
  uint8_t Back_Colour() const { return bg_; }

  // Writes the bytes at the cursor in the current colours and moves the cursor
  // past them. Every byte is a glyph (no control codes); what would pass the
  // right edge of the grid is dropped, the row does not wrap.
  void Write_Text(std::string_view cp437);
  // Writes count copies of one byte, as Write_Text of them would: the blanks
  // that pad and clear the report area, without a string of blanks.
  void Write_Repeated(uint8_t glyph, size_t count);

  const Cell& At(int row, int column) const;
  // The 'columns' characters of one row, as code page 437 bytes.
  std::string Row_Text(int row) const;
  // Columns from..to of a row (inclusive, 1-based).
  std::string Text_At(int row, int column, int length) const;
  // Every row, each followed by a line feed (for test failure messages).
  std::string Dump() const;

  bool operator==(const ScreenGrid& o) const;
  bool operator!=(const ScreenGrid& o) const { return !(*this == o); }

 private:
  // The cells a write of length bytes at the cursor reaches, and how many of
  // its first bytes fall left of column 1; null when none is on the grid.
  Cell* Visible_Cells(size_t length, size_t& skip, size_t& shown);
  // Moves the cursor past a write of length bytes.
  void Advance(size_t length);

  int columns_, rows_;
  std::vector<Cell> cells_;
  int cursor_row_ = 1, cursor_column_ = 1;
  uint8_t fg_ = Colour_Default, bg_ = Colour_Default;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_SCREEN_GRID_H_

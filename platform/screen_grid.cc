/*
 * Keeps the cells row after row in one vector and turns 1-based positions into indexes in it. Both
 * writers ask Visible_Cells which part of a write lands on the grid, fill that part in the colours
 * in force, then call Advance with the full length, clipped or not. The text readers go through
 * At, which has an answer for positions off the grid too.
 */
#include "platform/screen_grid.h"

#include <algorithm>
#include <cstring>

namespace wirlo {

// columns_ and rows_ are declared before cells_, so the vector is sized from the clamped values
// and holds at least one cell.
ScreenGrid::ScreenGrid(int columns, int rows)
    : columns_(columns < 1 ? 1 : columns),
      rows_(rows < 1 ? 1 : rows),
      cells_(static_cast<size_t>(columns_) * rows_) {}

void ScreenGrid::Clear() {
  Cell blank;
  blank.Fg = fg_;
  blank.Bg = bg_;
  for (Cell& c : cells_) c = blank;
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void ScreenGrid::Set_Cursor(int row, int column) {
  cursor_row_ = row;
  cursor_column_ = column;
}

uint8_t ScreenGrid::Set_Text_Colour(uint8_t colour) {
  uint8_t old = fg_;
  fg_ = colour;
  return old;
}

uint8_t ScreenGrid::Set_Back_Colour(uint8_t colour) {
  uint8_t old = bg_;
  bg_ = colour;
  return old;
}

// With 10 columns, the cursor at column -2 and length 5, skip is 3, first is 1 and shown is 2:
// bytes 3 and 4 land in columns 1 and 2. A non-null result means shown is at least 1.
Cell* ScreenGrid::Visible_Cells(size_t length, size_t& skip, size_t& shown) {
  if (cursor_row_ < 1 || cursor_row_ > rows_ || cursor_column_ > columns_) return nullptr;
  skip = cursor_column_ < 1 ? static_cast<size_t>(1 - cursor_column_) : 0;
  int first = cursor_column_ + static_cast<int>(skip < length ? skip : length);
  if (skip >= length || first > columns_) return nullptr;
  shown = std::min(length - skip, static_cast<size_t>(columns_ - first + 1));
  return &cells_[static_cast<size_t>(cursor_row_ - 1) * columns_ + (first - 1)];
}

// The row plays no part, so a write above or below the grid still moves the cursor. With 10
// columns, 7 bytes at column 8 leave it at 11; a cursor set to 15 stays there.
void ScreenGrid::Advance(size_t length) {
  // The cursor stops one past the right edge.
  int64_t column = static_cast<int64_t>(cursor_column_) + static_cast<int64_t>(length);
  if (cursor_column_ <= columns_)
    cursor_column_ = static_cast<int>(std::min<int64_t>(column, columns_ + 1));
}

void ScreenGrid::Write_Text(std::string_view text) {
  // The visible part is worked out once: every report line comes here.
  size_t skip = 0, shown = 0;
  if (Cell* cell = Visible_Cells(text.size(), skip, shown)) {
    const uint8_t fg = fg_, bg = bg_;
    for (size_t i = 0; i < shown; ++i) cell[i] = Cell{static_cast<uint8_t>(text[skip + i]), fg, bg};
  }
  Advance(text.size());
}

void ScreenGrid::Write_Repeated(uint8_t glyph, size_t count) {
  size_t skip = 0, shown = 0;
  if (Cell* cell = Visible_Cells(count, skip, shown)) {
    // One cell, then copies of what is done, doubling each time.
    cell[0] = Cell{glyph, fg_, bg_};
    // For 10 cells the copies are 1, 2, 4 and then 2 long. n never exceeds done, so source and
    // target do not overlap, as memcpy requires.
    for (size_t done = 1; done < shown;) {
      size_t n = std::min(done, shown - done);
      std::memcpy(cell + done, cell, n * sizeof(Cell));
      done += n;
    }
  }
  Advance(count);
}

const Cell& ScreenGrid::At(int row, int column) const {
  // One shared blank in the default colours, so the reference stays valid after the call.
  static const Cell outside;
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return outside;
  return cells_[static_cast<size_t>(row - 1) * columns_ + (column - 1)];
}

std::string ScreenGrid::Row_Text(int row) const { return Text_At(row, 1, columns_); }

std::string ScreenGrid::Text_At(int row, int column, int length) const {
  std::string out;
  for (int c = column; c < column + length; ++c) out.push_back(static_cast<char>(At(row, c).Ch));
  return out;
}

std::string ScreenGrid::Dump() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) {
    out += Row_Text(r);
    out += '\n';
  }
  return out;
}

bool ScreenGrid::operator==(const ScreenGrid& o) const {
  return columns_ == o.columns_ && rows_ == o.rows_ && cells_ == o.cells_;
}

}  // namespace wirlo

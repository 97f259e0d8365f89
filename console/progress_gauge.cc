/*
 * Shows the progress of a scan, driven by one call per record in rising order. The call with index
 * 0 draws the frame, notes the cursor and starts the countdown; later calls count down and redraw
 * now and then; the call with index equal to last erases the gauge. The ProgressGauge carries
 * cursor and countdown between calls, so one scan must keep using the same one.
 */
#include "console/progress_gauge.h"

#include <string>

namespace wirlo {

namespace {

constexpr int Top_Row = 14, Bottom_Row = 25;
constexpr int Frame_Column = 77, Cell_Column = 78;
constexpr uint32_t Cells = 10;

// A redraw comes when the countdown reaches 1 or less: last 999 gives 40, hence one every 39
// calls.
uint16_t Redraw_Interval(uint32_t last) { return static_cast<uint16_t>((last + 25) / 25); }

void Save_Cursor(Console& console, ProgressGauge& gauge) {
  gauge.Saved_Row = console.grid.Cursor_Row();
  gauge.Saved_Column = console.grid.Cursor_Column();
}

void Restore_Cursor(Console& console, const ProgressGauge& gauge) {
  console.grid.Set_Cursor(gauge.Saved_Row, gauge.Saved_Column);
}

void Draw_Piece(Console& console, int row, int column, std::string_view piece) {
  console.grid.Set_Text_Colour(Colour_Yellow);
  Write_At(console, row, column, piece);
  console.grid.Set_Text_Colour(Colour_White);
}

// Tenths of the scan done. Below 10 records the tenths step is 0, so the
// share is taken as index * 10 / last instead.
uint32_t Filled_Cells(uint32_t index, uint32_t last) {
  // For last 19 the step is 1, so index 18 gives 18 and is cut to 10. For last 5, index 1 gives 1
  // * 10 / 5 = 2.
  uint32_t step = last / 10;
  uint64_t filled;
  if (step != 0)
    filled = index / step;
  else if (last != 0)
    filled = static_cast<uint64_t>(index) * Cells / last;
  else
    filled = Cells;
  return filled > Cells ? Cells : static_cast<uint32_t>(filled);
}

}  // namespace

int Show_Progress(Console& console, ProgressGauge& gauge, uint32_t index, uint32_t last) {
  // Comes first so that a stop is noticed even on calls that draw nothing.
  Tick(console);
  if (index == 0) {
    // A scan of one record would leave the frame on screen, since no later
    // call erases it: draw nothing.
    if (last == 0) return 0;
    Save_Cursor(console, gauge);
    Draw_Piece(console, Top_Row, Frame_Column, "\xD5\xCD\xB8");
    for (int row = Top_Row + 1; row < Bottom_Row; ++row)
      Draw_Piece(console, row, Frame_Column, "\xB3 \xB3");
    Draw_Piece(console, Bottom_Row, Frame_Column, "\xD4\xCD\xBE");
    Restore_Cursor(console, gauge);
    gauge.Countdown = Redraw_Interval(last);
    return 0;
  }
  if (index == last) {
    Save_Cursor(console, gauge);
    for (int row = Top_Row; row <= Bottom_Row; ++row) {
      console.grid.Set_Text_Colour(Colour_White);
      Write_At(console, row, Frame_Column, "   ");
    }
    Restore_Cursor(console, gauge);
    return 0;
  }
  --gauge.Countdown;
  if (gauge.Countdown > 1) return 0;
  gauge.Countdown = Redraw_Interval(last);
  uint32_t filled = Filled_Cells(index, last);
  for (uint32_t k = 1; k <= Cells; ++k) {
    // Cells fill from the bottom: k = 1 is row 24, just above the frame's lower edge.
    int row = Bottom_Row - static_cast<int>(k);
    if (k <= filled)
      Draw_Piece(console, row, Cell_Column, "\xB2");
    else
      Write_At(console, row, Cell_Column, " ");
  }
  Restore_Cursor(console, gauge);
  return 0;
}

}  // namespace wirlo

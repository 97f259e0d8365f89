// The console: the screen grid, the keyboard and the display, with the
// geometry and colours that Setup_Screen reads. Every key wait goes through
// here, so the screen is shown and the log flushed before the program waits.
#ifndef WIRLO_CONSOLE_CONSOLE_H_
#define WIRLO_CONSOLE_CONSOLE_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/screen_grid.h"

namespace wirlo {

constexpr uint8_t Colour_Blue = 1;
constexpr uint8_t Colour_White = 7;
constexpr uint8_t Colour_Yellow = 14;

struct Console {
  Console(ScreenGrid& grid, KeySource& keys, Display& display)
      : grid(grid), keys(keys), display(display) {}

  ScreenGrid& grid;
  KeySource& keys;
  Display& display;

  int16_t Screen_Columns = 80;
  int16_t Screen_Rows = 25;
  uint8_t Saved_Text_Colour = Colour_Default;
  uint8_t Saved_Back_Colour = Colour_Default;
  std::string Reply_Text;  // the line last typed into Ask_Text

  // Runs before every key wait (the report channel flushes the log here).
  std::function<void()> Before_Key_Wait;
};

// Shows the screen, then waits for one key and returns it (a two-code key as
// Key_Special + n). Throws StopRequest when input has ended (signal 0) or a
// stop signal arrived.
int Wait_Key(Console& console);
// Reads one line with echo at the cursor in the current colours: Backspace
// (8 or 127) deletes, Enter (CR or LF) ends it, characters past max_length,
// control codes and two-code keys are refused. A field_width (at least 2)
// keeps the echo in that many columns from the cursor: a longer line scrolls,
// showing its end with the cursor after it in the field's last column.
// Throws StopRequest as Wait_Key does.
std::string Read_Line(Console& console, size_t max_length, size_t field_width = 0);
void Discard_Input(Console& console);
// Sets the cursor and writes the text in the current colours.
void Write_At(Console& console, int row, int column, std::string_view text);
// Shows the grid at a bounded rate during long work; throws StopRequest when
// a stop signal is pending.
void Tick(Console& console);

}  // namespace wirlo

#endif  // WIRLO_CONSOLE_CONSOLE_H_

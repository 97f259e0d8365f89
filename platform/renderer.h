// Turns screen grids into terminal output: the bytes that change what the
// terminal shows from one grid to the next. Pure: it writes nothing itself.
// Only the cells that changed are sent, each code page 437 byte as the UTF-8
// of its glyph, so no data byte ever reaches the terminal as a control code.
#ifndef WIRLO_PLATFORM_RENDERER_H_
#define WIRLO_PLATFORM_RENDERER_H_

#include <string>

#include "platform/screen_grid.h"

namespace wirlo {

enum class ColourMode {
  Ansi16,     // SGR 30-37/90-97 and 40-47/100-107
  Truecolor,  // SGR 38;2 and 48;2 with the VGA palette
  // No colour at all, the terminal's own: the bright text colours (the
  // popups' frames and prompts, the page pause) are sent bold instead.
  Monochrome,
};

// Monochrome when NO_COLOR (may be null) is set and not empty; else
// Truecolor when the COLORTERM value (may be null) says "truecolor" or
// "24bit"; else Ansi16.
ColourMode Colour_Mode_From_Env(const char* colorterm, const char* no_color = nullptr);

// What the grid is drawn on. A size of 0 is unknown (output not a terminal)
// and is taken as large enough.
struct RenderTarget {
  ColourMode Colours = ColourMode::Ansi16;
  int Columns = 0;
  int Rows = 0;
  bool Too_Small_For(const ScreenGrid& grid) const {
    return Columns > 0 && Rows > 0 && (Columns < grid.Columns() || Rows < grid.Rows());
  }
};

// The bytes that turn a terminal showing previous into one showing current,
// the cursor left at the grid's cursor. With no previous grid, or one of
// another size, the whole grid is painted. Empty when nothing changed. A
// target too small for the grid gets Render_Too_Small instead.
std::string Render_Frame(const ScreenGrid* previous, const ScreenGrid& current,
                         const RenderTarget& target);

// The notice shown on a terminal smaller than the grid, asking for a larger one.
std::string Render_Too_Small(const ScreenGrid& grid, const RenderTarget& target);

// Sent once at start and on resuming: alternate screen, default colours, cleared.
std::string Render_Open();
// Sent on every way out: default colours, cursor shown, main screen back.
std::string Render_Close();

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_RENDERER_H_

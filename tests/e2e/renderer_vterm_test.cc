// The renderer's output played into a terminal emulator: after every frame
// the emulated screen holds exactly the grid, glyphs and colours, whatever
// changed between frames.
#include <gtest/gtest.h>
#include <vterm.h>

#include <random>
#include <string>

#include "platform/cp437.h"
#include "platform/renderer.h"

namespace wirlo {
namespace {

// ANSI has red at 1 and blue at 4, DOS the other way round, so 1 and 4 trade places, as do 3 and
// 6.
const int Dos_Of_Ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Takes all three forms a cell colour can have: the default, a palette index (9 gives 4 + 8 = 12,
// bright red) or an RGB value (170,85,0 gives 6). Anything else is -1, which equals no colour of
// the grid and so shows up as a difference.
int Dos_Colour(const VTermColor& c, bool fg) {
  if (fg ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return Colour_Default;
  if (VTERM_COLOR_IS_INDEXED(&c))
    return c.indexed.idx < 16 ? Dos_Of_Ansi[c.indexed.idx & 7] + (c.indexed.idx >= 8 ? 8 : 0) : -1;
  static const uint8_t vga[16][3] = {
      {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},  {170, 0, 0},   {170, 0, 170},
      {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},  {85, 255, 85}, {85, 255, 255},
      {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};
  for (int d = 0; d < 16; ++d)
    if (c.rgb.red == vga[d][0] && c.rgb.green == vga[d][1] && c.rgb.blue == vga[d][2]) return d;
  return -1;
}

// The first difference between the emulated screen and the grid, "" if none.
std::string Compare(VTermScreen* screen, VTermState* state, const ScreenGrid& grid) {
  for (int row = 1; row <= grid.Rows(); ++row) {
    for (int column = 1; column <= grid.Columns(); ++column) {
      VTermScreenCell cell;
      vterm_screen_get_cell(screen, VTermPos{row - 1, column - 1}, &cell);
      const Cell& want = grid.At(row, column);
      // An untouched cell holds 0 in the emulator and looks the same as a space, so it has to
      // count as one.
      uint32_t glyph = cell.chars[0] == 0 ? ' ' : cell.chars[0];
      // 16 stands for the default and is compared as it is; a value above it keeps its low four
      // bits, so 17 is expected to show as 1. The test draws text colours up to 17 to reach this
      // case.
      if (glyph != Cp437_To_Unicode(want.Ch) ||
          Dos_Colour(cell.fg, true) != (want.Fg > 16 ? want.Fg & 15 : want.Fg) ||
          Dos_Colour(cell.bg, false) != (want.Bg > 16 ? want.Bg & 15 : want.Bg))
        return "cell " + std::to_string(row) + "," + std::to_string(column) + " byte " +
               std::to_string(want.Ch);
    }
  }
  VTermPos pos;
  vterm_state_get_cursorpos(state, &pos);
  if (pos.row + 1 != grid.Cursor_Row() || pos.col + 1 != grid.Cursor_Column())
    return "cursor at " + std::to_string(pos.row + 1) + "," + std::to_string(pos.col + 1);
  return "";
}

TEST(RendererInTerminal, RandomFramesRenderExactly) {
  for (ColourMode mode : {ColourMode::Ansi16, ColourMode::Truecolor}) {
    VTerm* vt = vterm_new(25, 80);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);
    VTermState* state = vterm_obtain_state(vt);
    std::string open = Render_Open();
    vterm_input_write(vt, open.data(), open.size());

    RenderTarget target{mode, 80, 25};
    // The fixed seed makes a failing frame come back on the next run. It is set anew for each
    // mode, so both render the same frames.
    std::mt19937 rng(7);
    ScreenGrid previous(80, 25), grid(80, 25);
    bool first = true;
    for (int frame = 0; frame < 60; ++frame) {
      // Every tenth frame, the first included, gets 400 writes and changes much of the screen; the
      // others get 1 to 20, which leaves most cells for the renderer to skip.
      int writes = frame % 10 == 0 ? 400 : 1 + static_cast<int>(rng() % 20);
      for (int w = 0; w < writes; ++w) {
        grid.Set_Text_Colour(static_cast<uint8_t>(rng() % 18));
        grid.Set_Back_Colour(static_cast<uint8_t>(rng() % 17));
        grid.Set_Cursor(1 + static_cast<int>(rng() % 25), 1 + static_cast<int>(rng() % 80));
        // The loop runs down to 0 inclusive, so the text has 1 to 12 bytes. Any value may occur,
        // control codes too, since each byte has a glyph of its own.
        std::string text;
        for (int i = static_cast<int>(rng() % 12); i >= 0; --i)
          text.push_back(static_cast<char>(rng() % 256));
        grid.Write_Text(text);
      }
      grid.Set_Cursor(1 + static_cast<int>(rng() % 25), 1 + static_cast<int>(rng() % 80));
      // The first frame has no predecessor and is rendered from null; each later one is given the
      // grid that the emulator already shows.
      std::string out = Render_Frame(first ? nullptr : &previous, grid, target);
      vterm_input_write(vt, out.data(), out.size());
      std::string diff = Compare(screen, state, grid);
      ASSERT_EQ(diff, "") << "frame " << frame
                          << (mode == ColourMode::Truecolor ? " truecolor" : "");
      // Must follow the rendering: previous has to match what is on the emulated screen, or the
      // next frame would be worked out against the wrong grid. The assertion above stops at the
      // first mismatch for the same reason.
      previous = grid;
      first = false;
    }
    vterm_free(vt);
  }
}

}  // namespace
}  // namespace wirlo

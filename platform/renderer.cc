#include "platform/renderer.h"

#include <cstdint>
#include <cstring>

#include "platform/cp437.h"

namespace wirlo {

namespace {

// ANSI colour numbers of DOS colours 0-7 (DOS has blue at 1, ANSI at 4).
const int Ansi_Of_Dos[8] = {0, 4, 2, 6, 1, 5, 3, 7};

const uint8_t Vga_Palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

void Append_Number(int n, std::string& out) { out += std::to_string(n); }

// One colour as SGR parameters; foreground when is_fg. Values past the
// palette wrap into it, as the DOS attribute nibble did.
void Append_Colour(uint8_t colour, bool is_fg, ColourMode mode, std::string& out) {
  if (colour == Colour_Default) {
    out += is_fg ? "39" : "49";
    return;
  }
  int c = colour & 0x0F;
  if (mode == ColourMode::Truecolor) {
    out += is_fg ? "38;2;" : "48;2;";
    Append_Number(Vga_Palette[c][0], out);
    out += ';';
    Append_Number(Vga_Palette[c][1], out);
    out += ';';
    Append_Number(Vga_Palette[c][2], out);
    return;
  }
  int base = is_fg ? (c < 8 ? 30 : 90) : (c < 8 ? 40 : 100);
  Append_Number(base + Ansi_Of_Dos[c & 7], out);
}

void Append_Move(int row, int column, std::string& out) {
  out += "\x1b[";
  Append_Number(row, out);
  out += ';';
  Append_Number(column, out);
  out += 'H';
}

// The terminal's state while a frame is built.
struct Pen {
  int Row = 0, Column = 0;  // 0: unknown
  bool Colours_Known = false;
  uint8_t Fg = Colour_Default, Bg = Colour_Default;
  bool Bold = false;  // in Monochrome
};

// Without colours, a bright text colour is shown bold, so the popups stand
// out from the report behind them.
void Draw_Monochrome(const Cell& cell, Pen& pen, std::string& out) {
  const bool bold = cell.Fg != Colour_Default && (cell.Fg & 0x08) != 0;
  if (pen.Colours_Known && pen.Bold == bold) return;
  out += bold ? "\x1b[1m" : "\x1b[22m";
  pen.Colours_Known = true;
  pen.Bold = bold;
}

void Draw_Cell(const Cell& cell, int row, int column, ColourMode mode, Pen& pen, std::string& out) {
  if (pen.Row != row || pen.Column != column) Append_Move(row, column, out);
  if (mode == ColourMode::Monochrome) {
    Draw_Monochrome(cell, pen, out);
    Append_Cp437_As_Utf8(cell.Ch, out);
    pen.Row = row;
    pen.Column = column + 1;
    return;
  }
  bool fg_changed = !pen.Colours_Known || pen.Fg != cell.Fg;
  bool bg_changed = !pen.Colours_Known || pen.Bg != cell.Bg;
  if (fg_changed || bg_changed) {
    out += "\x1b[";
    if (fg_changed) Append_Colour(cell.Fg, true, mode, out);
    if (fg_changed && bg_changed) out += ';';
    if (bg_changed) Append_Colour(cell.Bg, false, mode, out);
    out += 'm';
    pen.Colours_Known = true;
    pen.Fg = cell.Fg;
    pen.Bg = cell.Bg;
  }
  Append_Cp437_As_Utf8(cell.Ch, out);
  pen.Row = row;
  pen.Column = column + 1;
}

// The grid's cursor, kept on the grid so the terminal never scrolls.
void Place_Cursor(const ScreenGrid& grid, std::string& out) {
  int row = grid.Cursor_Row(), column = grid.Cursor_Column();
  if (row < 1) row = 1;
  if (row > grid.Rows()) row = grid.Rows();
  if (column < 1) column = 1;
  if (column > grid.Columns()) column = grid.Columns();
  Append_Move(row, column, out);
}

}  // namespace

ColourMode Colour_Mode_From_Env(const char* colorterm, const char* no_color) {
  if (no_color != nullptr && no_color[0] != '\0') return ColourMode::Monochrome;
  if (colorterm != nullptr &&
      (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0))
    return ColourMode::Truecolor;
  return ColourMode::Ansi16;
}

std::string Render_Frame(const ScreenGrid* previous, const ScreenGrid& current,
                         const RenderTarget& target) {
  if (target.Too_Small_For(current)) return Render_Too_Small(current, target);
  bool full = previous == nullptr || previous->Columns() != current.Columns() ||
              previous->Rows() != current.Rows();
  std::string out;
  Pen pen;
  if (full) out += "\x1b[?25l\x1b[0m\x1b[H\x1b[2J";
  for (int row = 1; row <= current.Rows(); ++row) {
    for (int column = 1; column <= current.Columns(); ++column) {
      const Cell& cell = current.At(row, column);
      if (!full && cell == previous->At(row, column)) continue;
      if (out.empty()) out += "\x1b[?25l";  // hide the cursor while drawing
      Draw_Cell(cell, row, column, target.Colours, pen, out);
    }
  }
  bool cursor_moved = full || previous->Cursor_Row() != current.Cursor_Row() ||
                      previous->Cursor_Column() != current.Cursor_Column();
  if (out.empty() && !cursor_moved) return out;
  // The terminal's own colours around the cursor, in case something outside
  // the grid (a resize, a child) draws with the current pen.
  if (pen.Colours_Known) out += "\x1b[0m";
  Place_Cursor(current, out);
  out += "\x1b[?25h";
  return out;
}

std::string Render_Too_Small(const ScreenGrid& grid, const RenderTarget& target) {
  std::string out = "\x1b[0m\x1b[H\x1b[2J";
  out += "Please make the terminal at least ";
  Append_Number(grid.Columns(), out);
  out += 'x';
  Append_Number(grid.Rows(), out);
  out += " (it is ";
  Append_Number(target.Columns, out);
  out += 'x';
  Append_Number(target.Rows, out);
  out += ").";
  return out;
}

std::string Render_Open() { return "\x1b[?1049h\x1b[0m\x1b[H\x1b[2J"; }

std::string Render_Close() { return "\x1b[0m\x1b[?25h\x1b[?1049l"; }

}  // namespace wirlo

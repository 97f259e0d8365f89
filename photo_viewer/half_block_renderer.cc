#include "photo_viewer/half_block_renderer.h"

#include <algorithm>
#include <cstring>

namespace wirlo {

namespace {

const char Upper_Half_Block[] = "\xE2\x96\x80";  // U+2580 in UTF-8

// The VGA text palette, in ANSI order.
const Colour Ansi_Palette[16] = {
    {0, 0, 0},     {170, 0, 0},     {0, 170, 0},    {170, 85, 0},    {0, 0, 170},   {170, 0, 170},
    {0, 170, 170}, {170, 170, 170}, {85, 85, 85},   {255, 85, 85},   {85, 255, 85}, {255, 255, 85},
    {85, 85, 255}, {255, 85, 255},  {85, 255, 255}, {255, 255, 255},
};

std::string Cursor_To(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string Rgb_Parameters(Colour c) {
  return std::to_string(c.Red) + ";" + std::to_string(c.Green) + ";" + std::to_string(c.Blue);
}

// SGR for the cell showing pixels (x, y) and (x, y + 1); has_bottom false
// means the default background.
std::string Cell_Colours(Colour top, Colour bottom, bool has_bottom, ColourMode mode, int x,
                         int y) {
  std::string sgr = "\x1b[";
  if (mode == Colours_True_24) {
    sgr += "38;2;" + Rgb_Parameters(top);
    sgr += has_bottom ? ";48;2;" + Rgb_Parameters(bottom) : ";49";
  } else {
    int fg = Dithered_Ansi_Colour(top, x, y);
    sgr += std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8);
    if (has_bottom) {
      int bg = Dithered_Ansi_Colour(bottom, x, y + 1);
      sgr += ";" + std::to_string(bg < 8 ? 40 + bg : 100 + bg - 8);
    } else {
      sgr += ";49";
    }
  }
  return sgr + "m";
}

// Caption and message text go out as printable ASCII only, cut to the
// width, so a hostile file name cannot send control sequences.
std::string Printable(const std::string& text, int columns) {
  std::string out;
  for (unsigned char c : text) {
    if (static_cast<int>(out.size()) >= columns) break;
    out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  }
  return out;
}

}  // namespace

ColourMode Colour_Mode_From_Environment(const char* colorterm) {
  if (colorterm != nullptr &&
      (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0)) {
    return Colours_True_24;
  }
  return Colours_Ansi_16;
}

int Nearest_Ansi_Colour(Colour c) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < 16; ++i) {
    long dr = c.Red - Ansi_Palette[i].Red;
    long dg = c.Green - Ansi_Palette[i].Green;
    long db = c.Blue - Ansi_Palette[i].Blue;
    long distance = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

int Dithered_Ansi_Colour(Colour c, int x, int y) {
  // A 4 x 4 ordered dither: neighbouring pixels are pushed lighter or darker
  // by up to 30 before the nearest colour is taken, so that shades between
  // the 16 colours show as a mix of them instead of one flat area.
  static const int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int offset = (Bayer[y & 3][x & 3] * 2 - 15) * 2;
  auto shift = [offset](unsigned char v) {
    return static_cast<unsigned char>(std::clamp(v + offset, 0, 255));
  };
  return Nearest_Ansi_Colour(Colour{shift(c.Red), shift(c.Green), shift(c.Blue)});
}

std::string Render_Half_Blocks(const Picture& picture, ColourMode mode, int top_row,
                               int left_column) {
  std::string out;
  for (int y = 0; y < picture.Height; y += 2) {
    out += Cursor_To(top_row + y / 2, left_column);
    const bool has_bottom = y + 1 < picture.Height;
    std::string previous;
    for (int x = 0; x < picture.Width; ++x) {
      Colour top = picture.At(x, y);
      Colour bottom = has_bottom ? picture.At(x, y + 1) : Colour();
      std::string sgr = Cell_Colours(top, bottom, has_bottom, mode, x, y);
      // Runs of one colour pair need their SGR only once.
      if (sgr != previous) out += sgr;
      previous = sgr;
      out += Upper_Half_Block;
    }
    out += "\x1b[0m";
  }
  return out;
}

std::string Render_Photo_Screen(const Picture& picture, const std::string& caption, int rows,
                                int columns, ColourMode mode) {
  rows = std::max(rows, 2);
  columns = std::max(columns, 1);
  const int text_rows = rows - 1;
  int width = 1, height = 1;
  Fit_Size(picture.Width, picture.Height, columns, 2 * text_rows, &width, &height);
  Picture scaled = Scale_Picture(picture, width, height);
  const int used_rows = (height + 1) / 2;
  const int top_row = 1 + (text_rows - used_rows) / 2;
  const int left_column = 1 + (columns - width) / 2;
  std::string out = "\x1b[0m\x1b[2J";
  out += Render_Half_Blocks(scaled, mode, top_row, left_column);
  out += Cursor_To(rows, 1) + Printable(caption, columns);
  return out;
}

std::string Render_Message_Screen(const std::string& message, const std::string& caption, int rows,
                                  int columns) {
  rows = std::max(rows, 2);
  columns = std::max(columns, 1);
  std::string out = "\x1b[0m\x1b[2J";
  // A message wider than the terminal goes on over the next rows.
  const std::string text = Printable(message, columns * (rows - 1));
  for (size_t at = 0, row = 1; at < text.size(); at += columns, ++row) {
    out += Cursor_To(static_cast<int>(row), 1) + text.substr(at, columns);
  }
  out += Cursor_To(rows, 1) + Printable(caption, columns);
  return out;
}

}  // namespace wirlo

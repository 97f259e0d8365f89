#include "photo_viewer/photo_screen.h"

#include <chafa.h>

#include <algorithm>

namespace wirlo {

namespace {

static_assert(sizeof(Colour) == 3, "pixels are handed to chafa as packed RGB");

std::string Cursor_To(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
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

ChafaPixelMode Pixel_Mode(PhotoMode mode) {
  switch (mode) {
    case Photo_Kitty:
      return CHAFA_PIXEL_MODE_KITTY;
    case Photo_Iterm:
      return CHAFA_PIXEL_MODE_ITERM2;
    case Photo_Sixel:
      return CHAFA_PIXEL_MODE_SIXELS;
    case Photo_Symbols:
      break;
  }
  return CHAFA_PIXEL_MODE_SYMBOLS;
}

ChafaCanvasMode Canvas_Mode(SymbolColours colours) {
  switch (colours) {
    case Colours_True_24:
      return CHAFA_CANVAS_MODE_TRUECOLOR;
    case Colours_256:
      return CHAFA_CANVAS_MODE_INDEXED_240;
    case Colours_Ansi_16:
      break;
  }
  return CHAFA_CANVAS_MODE_INDEXED_16;
}

// The picture as chafa prints it at columns x rows cells: for symbols one
// line of text per row, separated by line feeds; for pixels one sequence.
std::string Chafa_Picture(const Picture& picture, int columns, int rows,
                          const TerminalSize& terminal, const PhotoOutput& output) {
  // One thread: a picture of at most 80 x 24 cells takes a few milliseconds
  // to draw, and a thread per processor (chafa's default) costs more to
  // start and wake than it saves.
  chafa_set_n_threads(1);
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, columns, rows);
  chafa_canvas_config_set_cell_geometry(config, terminal.Cell_Width, terminal.Cell_Height);
  chafa_canvas_config_set_pixel_mode(config, Pixel_Mode(output.Mode));
  chafa_canvas_config_set_canvas_mode(config, output.Mode == Photo_Symbols
                                                  ? Canvas_Mode(output.Colours)
                                                  : CHAFA_CANVAS_MODE_TRUECOLOR);
  // Few colours show shades better as a pattern of them.
  if (output.Mode == Photo_Symbols && output.Colours == Colours_Ansi_16) {
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_ORDERED);
  }
  // Plain cells only: no repeat or cursor-skip sequences, which some
  // terminals lack.
  chafa_canvas_config_set_optimizations(config, CHAFA_OPTIMIZATION_REUSE_ATTRIBUTES);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGB8,
                               reinterpret_cast<const guint8*>(picture.Pixels.data()),
                               picture.Width, picture.Height, picture.Width * 3);
  // The chosen output decides; the terminal database's fallback has the
  // sequences of every output.
  ChafaTermInfo* sequences = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  GString* printed = chafa_canvas_print(canvas, sequences);
  std::string bytes(printed->str, printed->len);
  g_string_free(printed, TRUE);
  chafa_term_info_unref(sequences);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  return bytes;
}

}  // namespace

void Fit_Picture(const Picture& picture, const TerminalSize& terminal, int& columns, int& rows) {
  columns = std::max(1, std::min(Picture_Columns, terminal.Columns));
  rows = std::max(1, std::min(Picture_Rows, terminal.Rows - 1));
  const float font_ratio = static_cast<float>(std::max(terminal.Cell_Width, 1)) /
                           static_cast<float>(std::max(terminal.Cell_Height, 1));
  chafa_calc_canvas_geometry(std::max(picture.Width, 1), std::max(picture.Height, 1), &columns,
                             &rows, font_ratio, TRUE, FALSE);
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
}

std::string Remove_Picture(const PhotoOutput& output) {
  // Every placement on the screen, and the image data with it.
  return output.Mode == Photo_Kitty ? "\x1b_Ga=d,d=A,q=2\x1b\\" : "";
}

std::string Render_Photo_Screen(const Picture& picture, const std::string& caption,
                                const TerminalSize& terminal, const PhotoOutput& output) {
  const int rows = std::max(terminal.Rows, 2);
  const int columns = std::max(terminal.Columns, 1);
  std::string out = Remove_Picture(output) + "\x1b[0m\x1b[2J";
  if (picture.Width > 0 && picture.Height > 0) {
    int width = 1, height = 1;
    Fit_Picture(picture, terminal, width, height);
    const int top_row = 1 + (rows - 1 - height) / 2;
    const int left_column = 1 + (columns - width) / 2;
    const std::string drawn = Chafa_Picture(picture, width, height, terminal, output);
    if (output.Mode == Photo_Symbols) {
      // Each row placed on its own, so the picture stands centred.
      int row = top_row;
      for (size_t at = 0; at < drawn.size() && row < top_row + height; ++row) {
        size_t end = drawn.find('\n', at);
        if (end == std::string::npos) end = drawn.size();
        out += Cursor_To(row, left_column) + drawn.substr(at, end - at);
        at = end + 1;
      }
    } else {
      out += Cursor_To(top_row, left_column) + drawn;
    }
  }
  out += "\x1b[0m" + Cursor_To(rows, 1) + Printable(caption, columns);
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

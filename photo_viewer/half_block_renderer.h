// Draws a picture on a terminal with upper half block characters: each text
// cell shows two pixels, the top one as the foreground colour and the bottom
// one as the background. Pure routines from pixels to terminal bytes.
#ifndef WIRLO_PHOTO_VIEWER_HALF_BLOCK_RENDERER_H_
#define WIRLO_PHOTO_VIEWER_HALF_BLOCK_RENDERER_H_

#include <string>

#include "photo_viewer/picture.h"

namespace wirlo {

enum ColourMode {
  Colours_Ansi_16,  // the 16 ANSI colours, dithered: SGR 30-37/90-97, 40-47/100-107
  Colours_True_24,  // SGR 38;2 and 48;2 with the exact pixel values
};

// True colour when COLORTERM (may be null) is "truecolor" or "24bit".
ColourMode Colour_Mode_From_Environment(const char* colorterm);

// Index 0-15 in ANSI order (black, red, green, yellow, blue, magenta, cyan,
// white, then the bright ones) of the VGA palette colour nearest to c.
int Nearest_Ansi_Colour(Colour c);

// The ANSI colour for the pixel at (x, y) with an ordered dither, as the
// 16-colour output uses it.
int Dithered_Ansi_Colour(Colour c, int x, int y);

// The bytes that draw the picture with its top left pixel at text row
// top_row, column left_column (1-based). Each text row starts with a cursor
// position and ends with SGR 0; an odd last pixel row gets the terminal's
// default background below it.
std::string Render_Half_Blocks(const Picture& picture, ColourMode mode, int top_row,
                               int left_column);

// A whole screen: cleared, the picture scaled to fit rows - 1 text rows
// and centred, and the caption on the last row.
std::string Render_Photo_Screen(const Picture& picture, const std::string& caption, int rows,
                                int columns, ColourMode mode);

// A whole screen with the message at the top, wrapped at the width when
// it is longer, and the caption on the last row.
std::string Render_Message_Screen(const std::string& message, const std::string& caption, int rows,
                                  int columns);

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_HALF_BLOCK_RENDERER_H_

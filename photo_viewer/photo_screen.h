// The viewer's screens as terminal bytes: the picture, drawn by chafa in the
// chosen output and fitted into the cells above the status line, or a
// message; the status line on the last row. Pure routines apart from chafa.
#ifndef WIRLO_PHOTO_VIEWER_PHOTO_SCREEN_H_
#define WIRLO_PHOTO_VIEWER_PHOTO_SCREEN_H_

#include <string>

#include "photo_viewer/photo_output.h"
#include "photo_viewer/picture.h"

namespace wirlo {

// The terminal the picture is drawn on.
struct TerminalSize {
  int Rows = 25;
  int Columns = 80;
  int Cell_Width = 10;  // pixels of one text cell
  int Cell_Height = 20;
};

// The most cells the picture takes: the 80 x 24 of the Wirlo screen above
// its status line.
constexpr int Picture_Columns = 80;
constexpr int Picture_Rows = 24;

// The picture's size in cells: the largest with its aspect ratio, on cells
// of the terminal's pixel size, within Picture_Columns x Picture_Rows and
// the terminal less its last row; at least 1 x 1. Small pictures are
// enlarged.
void Fit_Picture(const Picture& picture, const TerminalSize& terminal, int& columns, int& rows);

// A whole screen: cleared (a kitty picture deleted first), the picture
// fitted and centred above the last row, and the caption on the last row.
std::string Render_Photo_Screen(const Picture& picture, const std::string& caption,
                                const TerminalSize& terminal, const PhotoOutput& output);

// What takes a picture of this output off the screen before the screen is
// cleared: the kitty delete command; "" for the others, which the clearing
// removes.
std::string Remove_Picture(const PhotoOutput& output);

// A whole screen with the message at the top, wrapped at the width when
// it is longer, and the caption on the last row.
std::string Render_Message_Screen(const std::string& message, const std::string& caption, int rows,
                                  int columns);

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_PHOTO_SCREEN_H_

/*
 * Checks the viewer's screens at three levels: the size in cells, the exact bytes sent, and what a
 * terminal shows after receiving them. Two-coloured test pictures make a shift, a wrong size or a
 * swapped side visible. Pixel protocols are checked by their framing only, while the symbols
 * output is played into the libvterm emulator and read back cell by cell. The message and caption
 * tests compare the text after cutting and replacing.
 */
#include "photo_viewer/photo_screen.h"

#include <gtest/gtest.h>
#include <vterm.h>

namespace wirlo {
namespace {

const Colour Red{255, 0, 0};
const Colour Blue{0, 0, 255};

// Left half red, right half blue; 200 x 120 fills 80 x 24 cells of 10 x 20.
Picture Red_And_Blue(int width = 200, int height = 120) {
  Picture picture;
  picture.Width = width;
  picture.Height = height;
  for (int y = 0; y < height; ++y) {
    // Pixels are added row by row from the top, giving width x height of them as the renderer
    // expects. The halves use integer division, so a picture one pixel wide is all blue.
    for (int x = 0; x < width; ++x) picture.Pixels.push_back(x < width / 2 ? Red : Blue);
  }
  return picture;
}

// The colours matter for Photo_Symbols only; for the pixel modes the renderer draws in true colour
// whatever is set here.
PhotoOutput Output(PhotoMode mode, SymbolColours colours = Colours_True_24) {
  PhotoOutput output;
  output.Mode = mode;
  output.Colours = colours;
  return output;
}

TEST(FitPicture, KeepsTheAspectRatioWithinTheScreenAboveTheStatusLine) {
  struct Case {
    const char* name;
    int width, height;      // of the picture
    TerminalSize terminal;  // rows, columns, cell pixels
    int columns, rows;
  };
  const Case cases[] = {
      {"portrait", 96, 120, {25, 80, 10, 20}, 38, 24},
      {"couple", 160, 120, {25, 80, 10, 20}, 64, 24},
      {"panorama", 400, 100, {25, 80, 10, 20}, 80, 10},
      {"square cells", 96, 120, {25, 80, 16, 16}, 19, 24},
      {"wide cells", 160, 120, {25, 80, 20, 20}, 32, 24},
      {"big terminal keeps 80 x 24", 160, 120, {60, 200, 10, 20}, 64, 24},
      {"small terminal", 160, 120, {13, 40, 10, 20}, 32, 12},
      {"small picture enlarged", 2, 2, {25, 80, 10, 20}, 48, 24},
      {"one pixel line", 10000, 1, {25, 80, 10, 20}, 80, 1},
      {"tiny terminal", 96, 120, {2, 1, 10, 20}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int columns = 0, rows = 0;
    Fit_Picture(Red_And_Blue(c.width, c.height), c.terminal, columns, rows);
    EXPECT_EQ(c.columns, columns);
    EXPECT_EQ(c.rows, rows);
  }
}

// Each pixel protocol's sequence, whole, at the top left cell of the
// centred picture, then the caption on the last row.
TEST(RenderPhotoScreen, PixelOutputsHaveTheirProtocolsFraming) {
  struct Case {
    const char* name;
    PhotoMode mode;
    std::string start, end;  // of the picture's bytes
  };
  // The picture takes 64 x 24 cells, which iTerm2 is told in cells and sixels in pixels: 64 x 10 =
  // 640 by 24 x 20 = 480.
  const Case cases[] = {
      {"kitty", Photo_Kitty, "\x1b_Ga=T,", "\x1b_Gm=0\x1b\\"},
      {"iterm", Photo_Iterm, "\x1b]1337;File=inline=1;width=64;height=24;", "\x07"},
      {"sixel", Photo_Sixel, "\x1bP0;1;0q\"1;1;640;480", "\x1b\\"},
  };
  const TerminalSize terminal{25, 80, 10, 20};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string screen = Render_Photo_Screen(
        Red_And_Blue(160, 120), "RIN1.GIF  Press any key", terminal, Output(c.mode));
    // 64 x 24 cells in 80 x 24: from column 9.
    const std::string placed = "\x1b[0m\x1b[2J\x1b[1;9H" + c.start;
    // Searched for rather than expected at 0, because the kitty screen has the delete command in
    // front.
    const size_t start = screen.find(placed);
    ASSERT_NE(std::string::npos, start);
    const std::string caption = "\x1b[0m\x1b[25;1HRIN1.GIF  Press any key";
    // Keeps the unsigned subtractions below from wrapping round when the screen is too short.
    ASSERT_GT(screen.size(), caption.size() + c.end.size());
    // find gives the first match, so equality with the last possible position also proves that the
    // caption occurs only once.
    EXPECT_EQ(screen.size() - caption.size(), screen.find(caption));
    // rfind starts at the expected position and goes backwards, so it returns that position only
    // if the ending stands exactly there, right before the caption.
    EXPECT_EQ(screen.size() - caption.size() - c.end.size(),
              screen.rfind(c.end, screen.size() - caption.size() - c.end.size()));
    // Nothing in between leaves the protocol: no other escape sequence.
    const std::string body =
        screen.substr(start + placed.size(),
                      screen.size() - caption.size() - c.end.size() - start - placed.size());
    if (c.mode == Photo_Kitty) {
      // The picture goes in chunks, each a whole command.
      size_t chunks = 0;
      for (size_t at = body.find("\x1b\\"); at != std::string::npos;
           at = body.find("\x1b\\", at + 2)) {
        ++chunks;
        // The final chunk was cut off with c.end, so the last terminator in body is at its very
        // end and has nothing after it to compare.
        if (at + 2 < body.size()) {
          EXPECT_EQ(0, body.compare(at + 2, 5, "\x1b_Gm=")) << "chunk " << chunks;
        }
      }
      // With a single chunk the loop would have checked no continuation, so the picture must be
      // big enough to be split.
      EXPECT_GT(chunks, 1u);
      EXPECT_EQ(0u, screen.find(Remove_Picture(Output(Photo_Kitty))));
    } else {
      EXPECT_EQ(std::string::npos, body.find('\x1b'));
    }
  }
}

TEST(RemovePicture, KittyDeletesItsImagesTheOthersGoWithTheClearing) {
  EXPECT_EQ("\x1b_Ga=d,d=A,q=2\x1b\\", Remove_Picture(Output(Photo_Kitty)));
  for (PhotoMode mode : {Photo_Iterm, Photo_Sixel, Photo_Symbols}) {
    EXPECT_EQ("", Remove_Picture(Output(mode)));
  }
}

// The symbols output played into a terminal emulator.
class SymbolScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The same 25 x 80 as the terminal size given to the renderer; otherwise cursor positions
    // would be clipped or rows would wrap.
    vt_ = vterm_new(25, 80);
    // The picture's symbols come as UTF-8, which the emulator would otherwise take for separate
    // characters.
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  // The screen belongs to vt_ and goes with it, so screen_ is not freed on its own.
  void TearDown() override { vterm_free(vt_); }
  void Play(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  // The colour a cell shows: its background for a blank, its foreground
  // for a full block, else both must agree; 'r', 'b', or '?' otherwise.
  char Shown(int row, int column) {
    VTermScreenCell cell;
    // Rows and columns count from 1 here, as in the cursor sequences, while libvterm counts from
    // 0.
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    const char fg = Kind(cell.fg), bg = Kind(cell.bg);
    // The emulator reports the colours as they were set, with reverse as a separate flag, so the
    // swap has to be made here. A character of 0 is a cell nothing was written to.
    if (cell.chars[0] == 0 || cell.chars[0] == ' ') return cell.attrs.reverse ? fg : bg;
    if (cell.chars[0] == 0x2588) return cell.attrs.reverse ? bg : fg;
    return fg == bg ? fg : '?';
  }
  char Kind(VTermColor colour) {
    // Tested before the conversion, which leaves a plain RGB value with no sign that it was the
    // default colour.
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return 'd';
    vterm_screen_convert_color_to_rgb(screen_, &colour);
    const int r = colour.rgb.red, g = colour.rgb.green, b = colour.rgb.blue;
    // The ranges are wide because the 256 and 16 colour modes show the nearest palette entry,
    // which need not be a full 255.
    if (r >= 128 && g < 100 && b < 100) return 'r';
    if (b >= 128 && r < 100 && g < 100) return 'b';
    return '?';
  }
  std::string Row_Text(int row) {
    std::string text;
    for (int column = 1; column <= 80; ++column) {
      VTermScreenCell cell;
      vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
      text += cell.chars[0] > 0 && cell.chars[0] < 0x80 ? static_cast<char>(cell.chars[0]) : ' ';
    }
    // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
};

TEST_F(SymbolScreen, EachHalfOfTheScreenShowsItsColourInEveryColourMode) {
  for (SymbolColours colours : {Colours_True_24, Colours_256, Colours_Ansi_16}) {
    SCOPED_TRACE(colours);
    // Clears what the previous colour mode drew, so its cells cannot pass for this one's.
    vterm_screen_reset(screen_, 1);
    Play(Render_Photo_Screen(Red_And_Blue(), "RIN12.GIF  Press any key", {25, 80, 10, 20},
                             Output(Photo_Symbols, colours)));
    std::string wrong;
    for (int row = 1; row <= 24; ++row) {
      // The two cells either side of the middle may mix both colours.
      for (int column = 1; column <= 80; ++column) {
        if (column >= 40 && column <= 41) continue;
        const char want = column < 40 ? 'r' : 'b';
        // Collects positions in one string, cut off at about 200 characters, instead of reporting
        // up to 1872 separate failures for 24 rows of 78 cells.
        if (Shown(row, column) != want && wrong.size() < 200) {
          wrong += " " + std::to_string(row) + "," + std::to_string(column);
        }
      }
    }
    EXPECT_EQ("", wrong) << "cells with the wrong colour";
    EXPECT_EQ("RIN12.GIF  Press any key", Row_Text(25));
  }
}

TEST_F(SymbolScreen, NarrowPictureStandsCentredAboveTheStatusLine) {
  // 100 x 120 on 10 x 20 cells: 40 x 24, from column 21 to 60.
  Play(Render_Photo_Screen(Red_And_Blue(100, 120), "X.GIF  Press any key", {25, 80, 10, 20},
                           Output(Photo_Symbols)));
  for (int row = 1; row <= 24; ++row) {
    SCOPED_TRACE(row);
    // Columns 20 and 61 must still have the default background, so a picture one column off or one
    // cell too wide fails here.
    EXPECT_EQ('d', Shown(row, 20));
    EXPECT_EQ('r', Shown(row, 21));
    EXPECT_EQ('b', Shown(row, 60));
    EXPECT_EQ('d', Shown(row, 61));
  }
}

TEST(RenderMessageScreen, ControlBytesInNamesNeverReachTheTerminal) {
  std::string screen = Render_Message_Screen(
      "PHOTO.DRV: cannot show \x1b[2JX\x07.GIF: file not found", "Press any key", 25, 80);
  // ESC and BEL each become one '?'. The "[2J" after the ESC stays, being ordinary text without
  // it.
  EXPECT_EQ(
      "\x1b[0m\x1b[2J\x1b[1;1HPHOTO.DRV: cannot show ?[2JX?.GIF: file not found"
      "\x1b[25;1HPress any key",
      screen);
}

TEST(RenderMessageScreen, LongMessagesWrapAboveTheCaption) {
  // Of 3 rows, 2 are for the message, so 2 x 10 = 20 characters are kept: "PHOTO.DRV:" and "
  // cannot sh". The rest is dropped, and the caption is cut to its first 10 characters, including
  // the space.
  EXPECT_EQ("\x1b[0m\x1b[2J\x1b[1;1HPHOTO.DRV:\x1b[2;1H cannot sh\x1b[3;1HPress any ",
            Render_Message_Screen("PHOTO.DRV: cannot show X.GIF", "Press any key", 3, 10));
}

TEST(RenderPhotoScreen, ControlBytesInTheCaptionAreReplaced) {
  const std::string screen = Render_Photo_Screen(Red_And_Blue(), "\x1b]0;x\x07.GIF  Press any key",
                                                 {25, 80, 10, 20}, Output(Photo_Symbols));
  // Searching with the cursor move to row 25 in front ties the cleaned text to the status line.
  EXPECT_NE(std::string::npos, screen.find("\x1b[25;1H?]0;x?.GIF  Press any key"));
}

}  // namespace
}  // namespace wirlo

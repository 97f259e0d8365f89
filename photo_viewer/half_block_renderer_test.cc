/*
 * Compares the renderer's output with exact terminal byte strings, so a changed escape sequence,
 * colour code or cursor position shows up at once. Small pictures built in memory drive the half
 * block drawing in both colour modes, the palette search and dither are tested on single colours,
 * and the two whole-screen functions are checked for placement, cutting and filtering.
 */
#include "photo_viewer/half_block_renderer.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

// Spelled out here because the renderer's own constant is local to its source file.
const std::string Block = "\xE2\x96\x80";

Picture Two_By_Two() {
  Picture picture;
  picture.Width = 2;
  picture.Height = 2;
  // Top: red, green. Bottom: blue, white.
  picture.Pixels = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  return picture;
}

TEST(RenderHalfBlocks, TwoByTwoPictureInBothColourModes) {
  EXPECT_EQ(
      "\x1b[3;5H"
      "\x1b[38;2;255;0;0;48;2;0;0;255m" +
          Block + "\x1b[38;2;0;255;0;48;2;255;255;255m" + Block + "\x1b[0m",
      Render_Half_Blocks(Two_By_Two(), Colours_True_24, 3, 5));
  // The dither is at work here too. Pure blue at (0, 1) is shifted by 18 to (18, 18, 255), still
  // nearer to palette entry 4 than to 12, hence 44. White at (1, 1) drops to 241 and stays entry
  // 15, hence 107.
  EXPECT_EQ(
      "\x1b[3;5H"
      "\x1b[31;44m" +
          Block + "\x1b[32;107m" + Block + "\x1b[0m",
      Render_Half_Blocks(Two_By_Two(), Colours_Ansi_16, 3, 5));
}

// Three pixel rows need two text rows, and the second has no lower pixels, so its background is
// 49. The colour sequence is sent again on the second row because SGR 0 ended the first.
TEST(RenderHalfBlocks, OddLastRowUsesDefaultBackgroundAndRunsShareOneSgr) {
  Picture picture;
  picture.Width = 3;
  picture.Height = 3;
  const Colour grey{170, 170, 170};
  picture.Pixels.assign(9, grey);
  EXPECT_EQ("\x1b[1;1H\x1b[38;2;170;170;170;48;2;170;170;170m" + Block + Block + Block +
                "\x1b[0m"
                "\x1b[2;1H\x1b[38;2;170;170;170;49m" +
                Block + Block + Block + "\x1b[0m",
            Render_Half_Blocks(picture, Colours_True_24, 1, 1));
  EXPECT_EQ("\x1b[1;1H\x1b[37;47m" + Block + Block + Block +
                "\x1b[0m"
                "\x1b[2;1H\x1b[37;49m" +
                Block + Block + Block + "\x1b[0m",
            Render_Half_Blocks(picture, Colours_Ansi_16, 1, 1));
}

TEST(NearestAnsiColour, PicksThePaletteNeighbour) {
  struct Case {
    const char* name;
    Colour colour;
    int index;
  };
  const Case cases[] = {
      {"black", {0, 0, 0}, 0},
      {"dark red", {150, 10, 10}, 1},
      {"brown", {160, 90, 20}, 3},
      {"navy", {0, 0, 120}, 4},
      {"light grey", {180, 180, 180}, 7},
      {"dark grey", {90, 90, 90}, 8},
      {"yellow", {250, 250, 90}, 11},
      {"white", {250, 250, 250}, 15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.index, Nearest_Ansi_Colour(c.colour)) << c.name;
  }
}

// Palette channels are 0, 85, 170 or 255, and the dither shifts by at most 30, less than half a
// step of 85, so a palette colour keeps its index at every position.
TEST(DitheredAnsiColour, KeepsPaletteColoursAndMixesShadesBetweenThem) {
  const Colour vga[16] = {
      {0, 0, 0},     {170, 0, 0},    {0, 170, 0},    {170, 85, 0},
      {0, 0, 170},   {170, 0, 170},  {0, 170, 170},  {170, 170, 170},
      {85, 85, 85},  {255, 85, 85},  {85, 255, 85},  {255, 255, 85},
      {85, 85, 255}, {255, 85, 255}, {85, 255, 255}, {255, 255, 255},
  };
  for (int i = 0; i < 16; ++i) {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(i, Dithered_Ansi_Colour(vga[i], x, y))
            << "colour " << i << " at " << x << "," << y;
      }
    }
  }
  // Halfway between dark and light grey: both appear in every 4 x 4 block.
  int light = 0, dark = 0;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // The pattern repeats every 4 pixels, so the offsets 8 and 4 change nothing. Shifts of -2
      // and below give dark grey, +2 and above light grey: 8 pixels of each.
      int index = Dithered_Ansi_Colour(Colour{128, 128, 128}, x + 8, y + 4);
      light += index == 7;
      dark += index == 8;
    }
  }
  EXPECT_EQ(16, light + dark);
  EXPECT_GE(light, 4);
  EXPECT_GE(dark, 4);
}

TEST(ColourMode, TrueColourOnlyWhenTheTerminalSaysSo) {
  EXPECT_EQ(Colours_True_24, Colour_Mode_From_Environment("truecolor"));
  EXPECT_EQ(Colours_True_24, Colour_Mode_From_Environment("24bit"));
  EXPECT_EQ(Colours_Ansi_16, Colour_Mode_From_Environment(""));
  EXPECT_EQ(Colours_Ansi_16, Colour_Mode_From_Environment("yes"));
  // A null pointer is what getenv gives for an unset variable.
  EXPECT_EQ(Colours_Ansi_16, Colour_Mode_From_Environment(nullptr));
}

TEST(RenderPhotoScreen, ScalesCentresAndCaptionsOnTheLastRow) {
  // 2 x 2 in a 10 x 5 terminal: 4 text rows = 8 pixel rows, so 8 x 8
  // pixels, 4 rows of 8 cells starting at column 2.
  std::string screen =
      Render_Photo_Screen(Two_By_Two(), "RIN12.GIF  Press any key", 5, 10, Colours_True_24);
  EXPECT_EQ(0u, screen.find("\x1b[0m\x1b[2J\x1b[1;2H"));
  EXPECT_NE(std::string::npos, screen.find("\x1b[4;2H"));
  EXPECT_EQ(std::string::npos, screen.find("\x1b[5;2H"));
  const std::string tail = "\x1b[5;1HRIN12.GIF ";  // cut to 10 columns
  // The caption must be the very end of the output, with nothing sent after it.
  EXPECT_EQ(screen.size() - tail.size(), screen.rfind(tail));
}

// Escape and bell each turn into one '?'. The "[2J" after the escape stays, being plain text
// without it.
TEST(RenderMessageScreen, ControlBytesInNamesNeverReachTheTerminal) {
  std::string screen = Render_Message_Screen(
      "PHOTO.DRV: cannot show \x1b[2JX\x07.GIF: file not found", "Press any key", 25, 80);
  EXPECT_EQ(
      "\x1b[0m\x1b[2J\x1b[1;1HPHOTO.DRV: cannot show ?[2JX?.GIF: file not found"
      "\x1b[25;1HPress any key",
      screen);
}

// Three rows leave two for the message, so 20 characters are shown, "ow X.GIF" is dropped, and the
// caption is cut to 10.
TEST(RenderMessageScreen, LongMessagesWrapAboveTheCaption) {
  EXPECT_EQ("\x1b[0m\x1b[2J\x1b[1;1HPHOTO.DRV:\x1b[2;1H cannot sh\x1b[3;1HPress any ",
            Render_Message_Screen("PHOTO.DRV: cannot show X.GIF", "Press any key", 3, 10));
}

}  // namespace
}  // namespace wirlo

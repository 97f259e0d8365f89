/*
 * Checks the renderer by drawing small grids and searching the returned bytes, so no terminal is
 * needed. Most tests fill a ScreenGrid, pass it to Render_Frame with or without a previous grid,
 * and look either for exact escape sequences or, through Without_Sequences, at the text left over.
 * The rest check the choice of colour mode from environment values and the sequences sent on
 * opening and closing the screen.
 */
#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace wirlo {
namespace {

// The output with every CSI sequence (ESC [ ... final) taken out.
std::string Without_Sequences(const std::string& out) {
  std::string text;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\x1b' && i + 1 < out.size() && out[i + 1] == '[') {
      // Steps past ESC and "[" first, because "[" (0x5B) itself lies in the range of final bytes.
      // The inner loop stops on the final byte and the for loop's ++i passes it: "\x1b[2;5HHi"
      // leaves "Hi".
      i += 2;
      while (i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E)) ++i;
      continue;
    }
    text.push_back(out[i]);
  }
  return text;
}

// Both sizes hold every grid drawn on them here, so the too-small notice never takes a frame's
// place.
const RenderTarget Ansi_Target{ColourMode::Ansi16, 80, 25};
const RenderTarget Truecolor_Target{ColourMode::Truecolor, 80, 25};

TEST(Renderer, DataBytesNeverReachTheTerminalAsControlCodes) {
  // 32 by 8 gives one cell for each of the 256 byte values: 0x1B (27) lands at row 1, column 28,
  // and 255 at row 8, column 32.
  ScreenGrid grid(32, 8);
  for (int b = 0; b < 256; ++b) {
    grid.Set_Cursor(b / 32 + 1, b % 32 + 1);
    grid.Write_Text(std::string(1, static_cast<char>(b)));
  }
  std::string text = Without_Sequences(Render_Frame(nullptr, grid, Ansi_Target));
  // The loop variable is unsigned because UTF-8 bytes from 0x80 up would be negative in a signed
  // char and count as below 0x20.
  for (unsigned char c : text) EXPECT_FALSE(c < 0x20 || c == 0x7F) << "control byte " << int(c);
  EXPECT_NE(text.find("\u2190"), std::string::npos);  // 0x1B as its arrow
  EXPECT_NE(text.find("\u2302"), std::string::npos);  // 0x7F
  EXPECT_NE(text.find("\u00FC"), std::string::npos);  // 0x81
}

TEST(Renderer, FullFrameClearsAndPaintsEveryCell) {
  ScreenGrid grid(10, 3);
  grid.Set_Cursor(2, 3);
  grid.Write_Text("Hi");
  std::string out = Render_Frame(nullptr, grid, Ansi_Target);
  EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
  // Row 2 is two blanks, "Hi" and six blanks; rows 1 and 3 are ten blanks each. No line breaks
  // appear, as rows are reached by cursor moves.
  EXPECT_EQ(Without_Sequences(out), std::string(10, ' ') + "  Hi      " + std::string(10, ' '));
  // The cursor ends where the grid has it: row 2, column 5.
  EXPECT_NE(out.rfind("\x1b[2;5H"), std::string::npos);
  // The final move must follow the painting, or the cursor would be left where the last cell was
  // drawn.
  EXPECT_GT(out.rfind("\x1b[2;5H"), out.rfind("Hi"));
}

TEST(Renderer, OnlyChangedCellsAreSent) {
  ScreenGrid before(80, 25);
  before.Set_Cursor(1, 1);
  before.Write_Text("Name: Smith");
  ScreenGrid after = before;
  after.Set_Cursor(10, 40);
  after.Write_Text("Q");
  // Puts the cursor away from the Q, so the move to 10;40 can only come from drawing that cell.
  after.Set_Cursor(1, 1);
  std::string out = Render_Frame(&before, after, Ansi_Target);
  EXPECT_EQ(Without_Sequences(out), "Q");
  EXPECT_NE(out.find("\x1b[10;40H"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);

  // Nothing changed: nothing sent. Only the cursor moved: only a move.
  EXPECT_EQ(Render_Frame(&after, after, Ansi_Target), "");
  // The same cells with another cursor, so the output holds sequences but no text.
  ScreenGrid moved = after;
  moved.Set_Cursor(5, 6);
  std::string move = Render_Frame(&after, moved, Ansi_Target);
  EXPECT_EQ(Without_Sequences(move), "");
  EXPECT_NE(move.find("\x1b[5;6H"), std::string::npos);
}

TEST(Renderer, AnotherSizeRepaintsWhole) {
  ScreenGrid small(40, 10), large(80, 25);
  std::string out = Render_Frame(&small, large, Ansi_Target);
  EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
  // Blank cells are one byte each in UTF-8, so the byte count equals the 2000 cells.
  EXPECT_EQ(Without_Sequences(out).size(), 80u * 25u);
}

TEST(Renderer, ColoursInBothModes) {
  struct Case {
    const char* name;
    RenderTarget target;
    uint8_t fg, bg;
    // The expected sequence, foreground first. Yellow is 14, or 8 + 6: the bright base 90 plus
    // ANSI 3 gives 93. Blue is 1, which is ANSI 4, so as a background it gives 40 + 4 = 44.
    const char* sgr;
  } cases[] = {
      {"white on blue", Ansi_Target, 7, 1, "\x1b[37;44m"},
      {"yellow on blue", Ansi_Target, 14, 1, "\x1b[93;44m"},
      {"red on brown", Ansi_Target, 4, 6, "\x1b[31;43m"},
      {"light blue on light red", Ansi_Target, 9, 12, "\x1b[94;101m"},
      {"black on cyan", Ansi_Target, 0, 3, "\x1b[30;46m"},
      {"terminal default", Ansi_Target, Colour_Default, Colour_Default, "\x1b[39;49m"},
      {"truecolor yellow on blue", Truecolor_Target, 14, 1, "\x1b[38;2;255;255;85;48;2;0;0;170m"},
      {"truecolor brown on default", Truecolor_Target, 6, Colour_Default, "\x1b[38;2;170;85;0;49m"},
  };
  for (const Case& c : cases) {
    ScreenGrid grid(4, 1);
    grid.Set_Text_Colour(c.fg);
    grid.Set_Back_Colour(c.bg);
    grid.Write_Text("ab");
    std::string out = Render_Frame(nullptr, grid, c.target);
    EXPECT_NE(out.find(c.sgr), std::string::npos) << c.name;
    // The two cells of one colour share one SGR.
    size_t first = out.find(c.sgr);
    // A second match would mean the colour was sent again for "b", although the pen already had
    // it.
    EXPECT_EQ(out.find(c.sgr, first + 1), std::string::npos) << c.name;
  }
}

TEST(Renderer, ColourModeFromEnvironment) {
  EXPECT_EQ(Colour_Mode_From_Env("truecolor"), ColourMode::Truecolor);
  EXPECT_EQ(Colour_Mode_From_Env("24bit"), ColourMode::Truecolor);
  EXPECT_EQ(Colour_Mode_From_Env(""), ColourMode::Ansi16);
  EXPECT_EQ(Colour_Mode_From_Env(nullptr), ColourMode::Ansi16);
  // NO_COLOR counts when set and not empty, over COLORTERM.
  EXPECT_EQ(Colour_Mode_From_Env("truecolor", "1"), ColourMode::Monochrome);
  // The value itself is not read: "0" turns colours off just as "1" does.
  EXPECT_EQ(Colour_Mode_From_Env(nullptr, "0"), ColourMode::Monochrome);
  EXPECT_EQ(Colour_Mode_From_Env("truecolor", ""), ColourMode::Truecolor);
  EXPECT_EQ(Colour_Mode_From_Env(nullptr, nullptr), ColourMode::Ansi16);
}

// Without colours no colour sequence is sent, whatever the grid holds; the
// bright text colours (a popup's yellow frame) are bold, the rest normal.
TEST(Renderer, MonochromeSendsNoColourButBoldForBrightText) {
  ScreenGrid grid(12, 3);
  grid.Set_Back_Colour(1);
  grid.Set_Text_Colour(7);
  grid.Write_Text("report line");
  grid.Set_Cursor(2, 1);
  grid.Set_Text_Colour(14);
  // Code page 437 bytes for the top of a double-lined frame, expected below as U+2552, U+2550
  // twice and U+2555.
  grid.Write_Text("\xD5\xCD\xCD\xB8");
  grid.Set_Text_Colour(7);
  grid.Write_Text("ok");
  grid.Set_Text_Colour(Colour_Default);
  grid.Set_Back_Colour(Colour_Default);
  grid.Write_Text("end");
  const RenderTarget target{ColourMode::Monochrome, 80, 25};
  std::string out = Render_Frame(nullptr, grid, target);
  // Every SGR is a reset, bold or normal intensity.
  for (size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
    // The first of these letters ends the sequence. Cursor moves, clears and mode switches end in
    // something other than "m" and are skipped; for "\x1b[22m" the part cut out is "22".
    size_t end = out.find_first_of("ABCDHJKhlm", at + 2);
    ASSERT_NE(end, std::string::npos);
    if (out[end] != 'm') continue;
    const std::string sgr = out.substr(at + 2, end - at - 2);
    EXPECT_TRUE(sgr == "0" || sgr == "1" || sgr == "22") << sgr;
  }
  // Normal intensity is sent even for the first cell, because the pen's state is unknown when a
  // frame starts.
  EXPECT_NE(out.find("\x1b[22mreport line"), std::string::npos) << out;
  // Nothing stands between "ok" and "end": their colours differ, but neither is bright, so the pen
  // does not change.
  EXPECT_NE(out.find("\x1b[1m\u2552\u2550\u2550\u2555\x1b[22mokend"), std::string::npos) << out;
  // Only what changes is sent, as in colour.
  ScreenGrid after = grid;
  after.Set_Cursor(1, 1);
  after.Set_Text_Colour(14);
  after.Write_Text("R");
  // The new "R" is bright where the old "r" was not, yet it is the only text sent.
  EXPECT_EQ(Without_Sequences(Render_Frame(&grid, after, target)), "R");
}

TEST(Renderer, SmallTerminalGetsTheNotice) {
  ScreenGrid grid(80, 25);
  grid.Write_Text("Report");
  struct Case {
    const char* name;
    int columns, rows;
    // One short side is enough for the notice: 79 columns fail despite 40 rows. An exact fit
    // passes, and 0 by 0 counts as large enough.
    bool notice;
  } cases[] = {
      {"exact", 80, 25, false}, {"larger", 132, 50, false}, {"unknown size", 0, 0, false},
      {"narrow", 79, 40, true}, {"short", 100, 24, true},
  };
  for (const Case& c : cases) {
    RenderTarget target{ColourMode::Ansi16, c.columns, c.rows};
    std::string text = Without_Sequences(Render_Frame(nullptr, grid, target));
    bool has_notice = text.find("at least 80x25") != std::string::npos;
    EXPECT_EQ(has_notice, c.notice) << c.name;
    // The notice replaces the grid, so exactly one of the two texts must appear.
    EXPECT_EQ(text.find("Report") != std::string::npos, !c.notice) << c.name;
  }
}

TEST(Renderer, OpenAndCloseUseTheAlternateScreen) {
  EXPECT_NE(Render_Open().find("\x1b[?1049h"), std::string::npos);
  // Leaving has to undo colours, a hidden cursor and the alternate screen, since the terminal
  // keeps these states after the program ends.
  std::string close = Render_Close();
  EXPECT_NE(close.find("\x1b[0m"), std::string::npos);
  EXPECT_NE(close.find("\x1b[?25h"), std::string::npos);
  EXPECT_NE(close.find("\x1b[?1049l"), std::string::npos);
}

}  // namespace
}  // namespace wirlo

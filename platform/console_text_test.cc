#include "platform/console_text.h"

#include <gtest/gtest.h>

#include "platform/renderer.h"
#include "platform/screen_grid.h"
#include "platform/wide_text.h"

namespace wirlo {
namespace {

std::u16string Joined(const std::vector<std::u16string>& pieces) {
  std::u16string all;
  for (const std::u16string& piece : pieces) all += piece;
  return all;
}

TEST(ConsolePieces, AFrameGoesOutAsUtf16WithoutAnyCodePage) {
  // "═╕" in the yellow of the screen, as the renderer sends it.
  const std::string frame = "\x1b[33m\xe2\x95\x90\xe2\x95\x95\x1b[0m";
  const std::vector<std::u16string> pieces = Console_Pieces(frame);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0], u"\x1b[33m\u2550\u2555\x1b[0m");
  EXPECT_TRUE(Console_Pieces("").empty());
  EXPECT_EQ(Joined(Console_Pieces(std::string("a\0b", 3))), u"ab");
}

TEST(ConsolePieces, CutsOnlyBeforeAnEscapeOrBetweenWholeCharacters) {
  struct Case {
    const char* what;
    std::string text;
    size_t most;
    std::vector<std::u16string> pieces;
  };
  const Case cases[] = {
      {"fits", "abc", 3, {u"abc"}},
      // Before the last escape that starts in the piece.
      {"escape", "ab\x1b[1mcd\x1b[0m", 8, {u"ab\x1b[1mcd", u"\x1b[0m"}},
      // Not before an escape at the piece's start: that would cut nothing.
      {"long escape", "\x1b[12;40Habcdef", 6, {u"\x1b[12;4", u"0Habcd", u"ef"}},
      {"surrogate pair", "ab\xf0\x9f\x98\x80", 3, {u"ab", u"\U0001F600"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Console_Pieces(c.text, c.most), c.pieces) << c.what;
}

TEST(ConsolePieces, AWholeScreenArrivesUnchangedInPiecesThatFit) {
  // Every code page 437 glyph, in colours that change from cell to cell.
  ScreenGrid grid(80, 25);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      grid.Set_Cursor(row, column);
      grid.Set_Text_Colour(static_cast<uint8_t>((row + column) % 16));
      grid.Set_Back_Colour(static_cast<uint8_t>(row % 8));
      grid.Write_Text(std::string(1, static_cast<char>(row * 80 + column)));
    }
  RenderTarget target;
  target.Colours = ColourMode::Truecolor;
  const std::string frame = Render_Frame(nullptr, grid, target);
  const std::vector<std::u16string> pieces = Console_Pieces(frame);
  ASSERT_GT(pieces.size(), 1u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_LE(pieces[i].size(), Console_Piece_Units);
    if (i > 0) {
      EXPECT_EQ(pieces[i][0], u'\x1b') << "piece " << i << " starts inside a sequence";
    }
  }
  EXPECT_EQ(Joined(pieces), Utf8_To_Utf16(frame));
}

}  // namespace
}  // namespace wirlo

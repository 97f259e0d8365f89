/*
 * Checks the code page 437 mapping in both directions, byte to glyph and code point to byte, with
 * chosen pairs and with loops over the byte range. The last test covers text for files, where
 * control bytes pass through instead of becoming glyphs.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

TEST(Cp437, ControlBytesAreGlyphs) {
  struct Case {
    uint8_t byte;
    const char* utf8;
  } cases[] = {
      {0x01, "\u263A"}, {0x03, "\u2665"}, {0x0A, "\u25D9"}, {0x0D, "\u266A"}, {0x1B, "\u2190"},
      {0x1F, "\u25BC"}, {0x7F, "\u2302"}, {0x00, " "},      {0x41, "A"},      {0x81, "\u00FC"},
      {0xB3, "\u2502"}, {0xCD, "\u2550"}, {0xE1, "\u00DF"}, {0xFF, "\u00A0"},
  };
  for (const Case& c : cases) {
    std::string out;
    Append_Cp437_As_Utf8(c.byte, out);
    EXPECT_EQ(out, c.utf8) << "byte " << int(c.byte);
  }
}

TEST(Cp437, EveryGlyphIsPrintableUtf8) {
  for (int b = 0; b < 256; ++b) {
    std::string out;
    Append_Cp437_As_Utf8(static_cast<uint8_t>(b), out);
    ASSERT_FALSE(out.empty());
    // Bytes of a multi-byte UTF-8 sequence are 0x80 or above, so only a raw control code can fail
    // this.
    for (unsigned char c : out) {
      EXPECT_FALSE(c < 0x20 || c == 0x7F) << "byte " << b << " sends a control code";
    }
  }
}

TEST(Cp437, UnicodeMapsBackToEveryByteButNul) {
  // Starts at 1 because byte 0 shows as a blank, and a blank maps back to 0x20.
  for (int b = 1; b < 256; ++b) {
    EXPECT_EQ(Unicode_To_Cp437(Cp437_To_Unicode(static_cast<uint8_t>(b))), b) << "byte " << b;
  }
  EXPECT_EQ(Unicode_To_Cp437(' '), 0x20);
  EXPECT_EQ(Unicode_To_Cp437(0x20AC), -1);    // euro sign
  EXPECT_EQ(Unicode_To_Cp437(0x1F600), -1);   // emoji
  EXPECT_EQ(Unicode_To_Cp437(0x00E9), 0x82);  // é
}

// Text for a file: the glyphs of the screen from 0x20 up, control bytes
// unchanged (a tab delimiter stays a tab), as iconv -f CP437 gives them.
TEST(Cp437, TextForAFileKeepsControlBytes) {
  struct Case {
    std::string cp437;
    const char* utf8;
  } cases[] = {
      {"M\x81ller {\xAB}", "M\u00FCller {\u00BD}"},
      {"12\tHeinrich\t4", "12\tHeinrich\t4"},
      {std::string("\x00\x1B\x7F\r", 4), nullptr},
      {"\xE1\xCD\xFF\x9B", "\u00DF\u2550\u00A0\u00A2"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // A null utf8 means the text must come out unchanged; that case starts with a NUL, where a C
    // string would end.
    const std::string want = c.utf8 != nullptr ? c.utf8 : c.cp437;
    EXPECT_EQ(Cp437_Text_To_Utf8(c.cp437), want) << c.cp437;
  }
}

}  // namespace
}  // namespace wirlo

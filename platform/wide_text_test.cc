/*
 * Checks both conversions against literal text, with malformed input in each direction and one
 * round trip.
 */
#include "platform/wide_text.h"

#include <gtest/gtest.h>
namespace wirlo {
namespace {

// The malformed rows show the fallback byte by byte: a final C3 becomes U+251C, and C0 AF becomes
// two characters, not one.
TEST(WindowsNames, TypedUtf8BecomesUtf16) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"ASCII", "RIN12.GIF", u"RIN12.GIF"},
      {"a path as typed", "C:/paf/smith\\müller.log", u"C:/paf/smith\\m\u00fcller.log"},
      {"three bytes", "\xe2\x95\x90", u"\u2550"},
      {"outside the BMP as a surrogate pair", "\xf0\x9f\x98\x80", u"\U0001F600"},
      {"a code page 437 byte is its character", "m\x81ller.log", u"m\u00fcller.log"},
      {"a cut sequence", "a\xc3", u"a\u251c"},
      {"an overlong form", "\xc0\xaf", u"\u2514\u00bb"},
      {"a NUL byte names nothing", std::string("a\0b", 3), u""},
      {"empty", "", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8_To_Utf16(c.utf8), c.utf16) << c.what;
}

TEST(WindowsNames, Utf16BecomesUtf8) {
  EXPECT_EQ(Utf16_To_Utf8(u"C:\\Users\\J\u00fcrgen\\wirlo.exe"),
            "C:\\Users\\J\xc3\xbcrgen\\wirlo.exe");
  EXPECT_EQ(Utf16_To_Utf8(u"\U0001F600"), "\xf0\x9f\x98\x80");
  EXPECT_EQ(Utf16_To_Utf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xef\xbf\xbdx");
  // The round trip takes in characters of one, two and three UTF-8 bytes.
  EXPECT_EQ(Utf8_To_Utf16(Utf16_To_Utf8(u"r\u00e9sum\u00e9 \u2550")), u"r\u00e9sum\u00e9 \u2550");
}

}  // namespace
}  // namespace wirlo

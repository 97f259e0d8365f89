/*
 * Runs the decoder over a table of good, malformed and truncated sequences, checking the flags and
 * the number of bytes to skip for each.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace wirlo {
namespace {

// The bad rows separate the ways to fail: a refused lead drops one byte, a broken sequence drops
// the bytes before the one that broke it, and a complete sequence with a forbidden value drops
// them all.
TEST(ReadUtf8, ReadsOneCharacterOrSaysHowMuchToSkip) {
  struct Case {
    const char* name;
    // A std::string carries its own length, so the NUL row really holds one byte.
    std::string bytes;
    bool valid, cut_short;
    size_t length;
    uint32_t code_point;
  } cases[] = {
      {"ASCII", "A", true, false, 1, 'A'},
      {"NUL", std::string(1, '\0'), true, false, 1, 0},
      {"two bytes", "\xC3\xBC", true, false, 2, 0xFC},
      {"three bytes", "\xE2\x95\x92", true, false, 3, 0x2552},
      {"four bytes", "\xF0\x9F\x98\x80", true, false, 4, 0x1F600},
      {"the largest", "\xF4\x8F\xBF\xBF", true, false, 4, 0x10FFFF},
      {"only the first character", "\xC3\xBC\xC3\xBC", true, false, 2, 0xFC},
      {"stray continuation", "\x80", false, false, 1, 0},
      {"overlong lead C0", "\xC0\x80", false, false, 1, 0},
      {"lead past U+10FFFF", "\xF5\x80\x80\x80", false, false, 1, 0},
      {"overlong three bytes", "\xE0\x80\xAF", false, false, 3, 0},
      {"surrogate", "\xED\xA0\x80", false, false, 3, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false, false, 4, 0},
      {"broken after the lead", "\xE2x", false, false, 1, 0},
      {"broken after one continuation", "\xE2\x95x", false, false, 2, 0},
      {"cut short", "\xF0\x9F\x98", false, true, 3, 0},
  };
  for (const Case& c : cases) {
    Utf8Char ch = Read_Utf8(c.bytes, 0);
    EXPECT_EQ(ch.Valid, c.valid) << c.name;
    EXPECT_EQ(ch.Cut_Short, c.cut_short) << c.name;
    EXPECT_EQ(ch.Length, c.length) << c.name;
    // Code_Point has a meaning only for a valid character, so the bad rows leave it unchecked.
    if (c.valid) {
      EXPECT_EQ(ch.Code_Point, c.code_point) << c.name;
    }
  }
}

}  // namespace
}  // namespace wirlo

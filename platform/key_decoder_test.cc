/*
 * Feeds byte strings to a KeyDecoder and compares the keys that come out. The tables go through
 * Decode twice, once with the input whole and once a byte at a time, since a read may split a
 * sequence anywhere and the keys must not depend on it. Two other tests hold the decoder
 * themselves, to look at it between feeds and after a discard.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace wirlo {
namespace {

// Every key the bytes give, fed at once or one byte at a time, with the
// input falling idle at the end.
std::vector<int> Decode(const std::string& bytes, bool byte_by_byte, bool unmapped_keys = false) {
  KeyDecoder decoder(unmapped_keys);
  std::vector<int> keys;
  auto drain = [&](bool idle) {
    // Key_None ends the loop but may leave an unfinished sequence pending, which the decoder keeps
    // for the next feed.
    for (int key; (key = decoder.Next_Key(idle)) != Key_None;) keys.push_back(key);
  };
  if (byte_by_byte) {
    for (char c : bytes) {
      decoder.Feed(std::string(1, c));
      drain(false);
    }
  } else {
    decoder.Feed(bytes);
    drain(false);
  }
  // Settles what is left: after "\x1b[1" the ESC comes out as 27, then '[' and '1' as typed
  // characters.
  drain(true);
  return keys;
}

TEST(KeyDecoder, TableOfInputs) {
  struct Case {
    const char* name;
    // A hex escape takes in every hex digit behind it, so a letter from a to f that follows one
    // needs a literal of its own, as the 'b' after the euro has.
    std::string bytes;
    std::vector<int> keys;
  } cases[] = {
      {"plain text", "ab1", {'a', 'b', '1'}},
      {"cursor up", "\x1b[A", {Key_Up}},
      {"cursor keys", "\x1b[B\x1b[C\x1b[D", {Key_Down, Key_Right, Key_Left}},
      {"application mode arrow", "\x1bOA", {Key_Up}},
      {"home and end",
       "\x1b[H\x1b[F\x1b[1~\x1b[4~",
       {Key_Home, Key_Line_End, Key_Home, Key_Line_End}},
      {"page keys", "\x1b[5~\x1b[6~", {Key_Page_Up, Key_Page_Down}},
      {"insert delete", "\x1b[2~\x1b[3~", {Key_Insert, Key_Delete}},
      {"F1 to F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {Key_F1, Key_F1 + 1, Key_F1 + 2, Key_F1 + 3}},
      {"F5 F6 F10 F11 F12",
       "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
       {Key_F1 + 4, Key_F1 + 5, Key_F10, Key_F11, Key_F12}},
      {"linux console F1", "\x1b[[A", {Key_F1}},
      {"ctrl arrow keeps the arrow", "\x1b[1;5C", {Key_Right}},
      {"shift tab", "\x1b[Z", {Key_Back_Tab}},
      {"unknown sequence dropped", "\x1b[99~a\x1b[1;2Xb", {'a', 'b'}},
      {"lone escape", "\x1b", {27}},
      {"escape then letter", "\x1bx", {27, 'x'}},
      {"escape twice then arrow", "\x1b\x1b[A", {27, Key_Up}},
      {"cut sequence at idle", "\x1b[1", {27, '[', '1'}},
      {"u umlaut", "M\xC3\xBCller", {'M', 0x81, 'l', 'l', 'e', 'r'}},
      {"sharp s and e acute", "\xC3\x9F\xC3\xA9", {0xE1, 0x82}},
      {"box drawing", "\xE2\x95\x90", {0xCD}},
      {"euro refused",
       "a\xE2\x82\xAC"
       "b",
       {'a', 'b'}},
      {"emoji refused", "\xF0\x9F\x98\x80z", {'z'}},
      {"glyph of ESC refused", "\xE2\x86\x90q", {'q'}},
      {"stray continuation byte", "\x80\xBFq", {'q'}},
      {"cut character", "\xC3q", {'q'}},
      {"overlong form", "\xE0\x81\x81q", {'q'}},
      {"CR is Enter", "\r", {13}},
      {"CR LF is one Enter", "ab\r\ncd\r\n", {'a', 'b', 13, 'c', 'd', 13}},
      {"lone LF is Enter", "x\ny\n", {'x', 13, 'y', 13}},
      {"CR CR LF", "\r\r\n", {13, 13}},
      {"LF after a key after CR", "\rx\n", {13, 'x', 13}},
      {"LF LF", "\n\n", {13, 13}},
      {"backspace both ways", "\x7f\x08", {8, 8}},
      {"tab and ctrl-a", "\t\x01", {9, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes, false), c.keys) << c.name << " (fed at once)";
    // Here CR gives 13 before its LF is fed, so "\r\n" passes only if the decoder remembers the CR
    // across feeds.
    EXPECT_EQ(Decode(c.bytes, true), c.keys) << c.name << " (byte by byte)";
  }
}

// For "press any key": what is typed and gives no key still counts, but a
// terminal's report does not.
TEST(KeyDecoder, UnmappedKeysWhenAskedFor) {
  const int U = Key_Unmapped;
  // Both "\x1b[1;2X" and the report end in a letter with no key. The '?' right after the '[' is
  // what makes the decoder skip the report instead of returning Key_Unmapped.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> keys;
  } cases[] = {
      {"unknown function key", "\x1b[99~a", {U, 'a'}},
      {"unknown final letter", "\x1b[1;2X", {U}},
      {"euro", "\xE2\x82\xAC", {U}},
      {"glyph of ESC", "\xE2\x86\x90", {U}},
      {"stray continuation byte", "\x80q", {U, 'q'}},
      {"cut character", "\xC3", {U}},
      {"device attributes report", "\x1b[?62;4;22cq", {'q'}},
      {"the LF of CR LF is no key", "\r\n", {13}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes, false, true), c.keys) << c.name << " (fed at once)";
    EXPECT_EQ(Decode(c.bytes, true, true), c.keys) << c.name << " (byte by byte)";
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[");
  EXPECT_EQ(decoder.Next_Key(false), Key_None);
  EXPECT_TRUE(decoder.Has_Pending());
  decoder.Feed("A");
  EXPECT_EQ(decoder.Next_Key(false), Key_Up);
  EXPECT_FALSE(decoder.Has_Pending());
  decoder.Feed("\xC3");
  EXPECT_EQ(decoder.Next_Key(false), Key_None);
  decoder.Feed("\xBC");
  EXPECT_EQ(decoder.Next_Key(false), 0x81);
}

TEST(KeyDecoder, RunawaySequenceIsDropped) {
  // The scan gives up at 32 bytes: ESC, '[' and 30 of the digits go. The other 70 digits, 'A' and
  // 'z' then decode as plain characters, so the 'A' must not become Key_Up.
  std::string bytes = "\x1b[" + std::string(100, '1') + "Az";
  std::vector<int> keys = Decode(bytes, false);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), 'z');
  for (int key : keys) EXPECT_NE(key, Key_Up);
}

TEST(KeyDecoder, DiscardDropsTypeAhead) {
  KeyDecoder decoder;
  decoder.Feed("abc");
  EXPECT_EQ(decoder.Next_Key(false), 'a');
  decoder.Discard();
  // Asked with idle true, so that a leftover 'b' or an unfinished sequence could not hide behind
  // Key_None.
  EXPECT_EQ(decoder.Next_Key(true), Key_None);
}

}  // namespace
}  // namespace wirlo

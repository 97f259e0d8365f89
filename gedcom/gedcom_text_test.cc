/*
 * Checks the code page conversion, the escaping and the cutting of long values. The split tests
 * compare piece counts from a table and pass the values that hold more than blanks to
 * Expect_Sound_Split, which checks the pieces themselves.
 */
#include "gedcom/gedcom_text.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

TEST(GedcomTextTest, ConvertsCodePage437ToUtf8) {
  struct Case {
    const char* name;
    std::string cp437;
    const char* want;
  };
  // The sharp s string is broken before its "e" because a hex escape would take that letter as
  // another digit. The length 3 keeps the NUL inside its string.
  const Case cases[] = {
      {"ascii", "Smith, John", "Smith, John"},
      {"umlauts", "M\x81ller \x8E\x99\x9A", "Müller ÄÖÜ"},
      {"accents", "Jos\x82 Fran\x87ois \xA4", "José François ñ"},
      {"sharp s and half",
       "Stra\xE1"
       "e \xAB",
       "Straße ½"},
      {"box drawing", "\xC9\xCD\xBB", "╔═╗"},
      {"last byte", "\xFF", "\xC2\xA0"},
      {"control bytes as glyphs", std::string("\x01\x0A\x0D\x1B\x7F", 5), "☺◙♪←⌂"},
      {"nul is a blank", std::string("a\0b", 3), "a b"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437_To_Utf8(c.cp437), c.want) << c.name;
}

TEST(GedcomTextTest, EscapesAtSigns) {
  EXPECT_EQ(Gedcom_Escape("mail@home @@"), "mail@@home @@@@");
  EXPECT_EQ(Gedcom_Escape("none"), "none");
}

// Joining the pieces gives the value back; each piece fits the limit once
// escaped; no piece starts or ends with a blank or splits a UTF-8 sequence.
void Expect_Sound_Split(const std::string& value, size_t limit, const char* name) {
  std::vector<std::string> pieces = Split_Value(value, limit);
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string& p = pieces[i];
    joined += p;
    EXPECT_LE(Gedcom_Escape(p).size(), limit) << name << " piece " << i;
    if (pieces.size() > 1) {
      // ASSERT leaves the helper here, before p[0] and p.back() would read from an empty piece.
      ASSERT_FALSE(p.empty()) << name << " piece " << i;
      EXPECT_NE(static_cast<unsigned char>(p[0]) & 0xC0, 0x80) << name << " piece " << i;
      if (i > 0) {
        EXPECT_NE(p.front(), ' ') << name << " piece " << i;
      }
      // The last piece is exempt because the value itself may end in a blank, as the words case
      // does.
      if (i + 1 < pieces.size()) {
        EXPECT_NE(p.back(), ' ') << name << " piece " << i;
      }
    }
  }
  EXPECT_EQ(joined, value) << name;
}

TEST(GedcomTextTest, SplitsLongValuesSoundly) {
  struct Case {
    const char* name;
    std::string value;
    size_t limit;
    size_t pieces;
  };
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word ";
  std::string umlauts;
  for (int i = 0; i < 200; ++i) umlauts += "ü";
  // At signs: 124 of them fill 248 bytes once doubled, which leaves 6 for the second piece. Small
  // limit: the pieces are "aü b", "ü c", "ü d" and "ü", each cut falling between a letter and its
  // umlaut.
  const Case cases[] = {
      {"short value", "short", 248, 1},
      {"empty value", "", 248, 1},
      {"exactly the limit", std::string(248, 'x'), 248, 1},
      {"one past the limit", std::string(249, 'x'), 248, 2},
      {"words", words, 248, 2},
      {"two-byte characters", umlauts, 248, 2},
      {"at signs count double", std::string(130, '@'), 248, 2},
      {"blank at the cut", std::string(247, 'x') + " yyyy", 248, 2},
      {"blanks only", std::string(300, ' '), 248, 2},
      {"small limit with accents", "aü bü cü dü", 5, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Split_Value(c.value, c.limit).size(), c.pieces) << c.name;
    // The empty value and the run of blanks are tested for their count alone; a cut inside a run
    // of blanks must have blanks beside it.
    if (c.value.find_first_not_of(' ') != std::string::npos) {
      Expect_Sound_Split(c.value, c.limit, c.name);
    }
  }
}

TEST(GedcomTextTest, NeverCutsNextToABlank) {
  // The blank is byte 247, so a cut at 248 would follow it and one at 247 would precede it; 246 is
  // the first edge clear of it.
  std::string value = std::string(247, 'x') + " abc";
  std::vector<std::string> pieces = Split_Value(value, 248);
  ASSERT_EQ(pieces.size(), 2u);
  // Not after the blank (the piece would end in one) and not before it.
  EXPECT_EQ(pieces[0], std::string(246, 'x'));
  EXPECT_EQ(pieces[1], "x abc");
}

}  // namespace
}  // namespace wirlo

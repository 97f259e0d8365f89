/*
 * Checks the packed date both ways: four bytes to display text, then display text to a fractional
 * year. One table gives literal bytes, which pins the bit layout itself; another packs named
 * fields first, which reaches codes and limits that are awkward to write in hex. The year tests
 * feed texts in the decoder's own form, plus malformed ones.
 */
#include "paf/paf_date.h"

#include <gtest/gtest.h>

#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

struct DateCase {
  const char* name;
  uint8_t b0, b1, b2, b3;
  const char* text;
};

// The first row reads as 0x7C95BD00: the top twelve bits, 0x7C9, give 1993, the next five 11 for
// Nov, the next five 15 for the day, and the low two bits of 0xBD give 1, ABT.
TEST(DecodeDate, Texts) {
  const DateCase cases[] = {
      {"about with day", 0x7C, 0x95, 0xBD, 0x00, "ABT Nov 15, 1993"},
      {"mark follows year", 0x7C, 0x95, 0xBD, 0x01, "ABT Nov 15, 1993{dd}"},
      {"one-digit day padded", 0x73, 0xA0, 0x96, 0x00, "Jan  5, 1850"},
      {"all zero", 0x00, 0x00, 0x00, 0x00, "??? ??, ????"},
      {"qualifier alone shows nothing", 0x00, 0x00, 0x01, 0x00, "??? ??, ????"},
      {"mark on an empty date", 0x00, 0x00, 0x00, 0x07, "??? ??, ????{dd}"},
      {"year only, no qualifier", 0x73, 0xA0, 0x02, 0x00, "??? ??, 1850"},
      {"year only, before", 0x73, 0xA0, 0x00, 0x00, "BEF ??? ??, 1850"},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Decode_Date(c.b0, c.b1, c.b2, c.b3), c.text);
  }
}

struct FieldCase {
  const char* name;
  PafDateFields fields;
  const char* text;
};

TEST(DecodeDate, FieldsAndCodes) {
  const FieldCase cases[] = {
      {"after", {1900, 3, 31, Qualifier_After, 0}, "AFT Mar 31, 1900"},
      {"status code", {1993, 17, 15, Qualifier_About, 0}, "ABT com 15, 1993"},
      {"status with blank", {1993, 21, 0, Qualifier_None, 0}, "d c ??, 1993"},
      {"last status", {0, 24, 0, Qualifier_None, 0}, "chi ??, ????"},
      {"first status", {0, 13, 1, Qualifier_None, 0}, "nts  1, ????"},
      {"undefined code shows ??? but counts as given",
       {0, 25, 0, Qualifier_Before, 0},
       "BEF ??? ??, ????"},
      {"code 31", {0, 31, 0, Qualifier_About, 0}, "ABT ??? ??, ????"},
      {"day alone brings the qualifier", {0, 0, 9, Qualifier_After, 0}, "AFT ???  9, ????"},
      {"year below 1000", {850, 12, 25, Qualifier_None, 0}, "Dec 25, 850"},
      {"year below 1000 with mark", {85, 0, 0, Qualifier_None, 255}, "??? ??, 85{dd}"},
      {"largest year", {4095, 12, 31, Qualifier_None, 0}, "Dec 31, 4095"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t b[4];
    // The fields must survive packing and unpacking before the text is compared, so a failure
    // tells whether the bits or the wording went wrong.
    Pack_Date(c.fields, b);
    PafDateFields back = Unpack_Date(b);
    EXPECT_EQ(back.Year, c.fields.Year);
    EXPECT_EQ(back.Month_Code, c.fields.Month_Code);
    EXPECT_EQ(back.Day, c.fields.Day);
    EXPECT_EQ(back.Qualifier, c.fields.Qualifier);
    EXPECT_EQ(back.DD_Flag, c.fields.DD_Flag);
    EXPECT_EQ(Decode_Date(b[0], b[1], b[2], b[3]), c.text);
  }
}

TEST(DecodeDate, WritesTheSharedText) {
  TestDatabase t;
  PafDatabase& db = t.db;
  // This overload returns a reference to db.Date_Text, so the result and the field must show the
  // same text.
  EXPECT_EQ(Decode_Date(db, 0x7C, 0x95, 0xBD, 0x00), "ABT Nov 15, 1993");
  EXPECT_EQ(db.Date_Text, "ABT Nov 15, 1993");
}

struct YearsCase {
  const char* name;
  const char* text;
  float years;
};

// The full date is 1993 + 15 / 365.25 + 10 / 12 = 1993.8744. Day and month are found by their
// distance before the comma, so a text with no comma, or with it last, never sets a year and gives
// -1.
TEST(DateToYears, Results) {
  const YearsCase cases[] = {
      {"full date", "ABT Nov 15, 1993", 1993.8744f},
      {"padded day", "Jan  5, 1850", 1850.0137f},
      {"year only takes day 15 month 7", "??? ??, 1900", 1900.5410f},
      {"no year", "??? ??, ????", -1.0f},
      {"empty", "", -1.0f},
      {"no comma", "Nov 15 1993", -1.0f},
      {"mark ignored", "ABT Nov 15, 1993{dd}", 1993.8744f},
      {"short year", "Dec 25, 850", 850.0f + 25 / 365.25f + 11 / 12.0f},
      {"short year with mark", "??? ??, 85{dd}", 85.0f + 15 / 365.25f + 0.5f},
      {"status keeps month 7", "ABT com 15, 1993", 1993.0f + 15 / 365.25f + 0.5f},
      {"qualifier and unknown day", "BEF Mar ??, 1900", 1900.0f + 15 / 365.25f + 2 / 12.0f},
      {"comma at the very start", ", 1900", 1900.0f + 15 / 365.25f + 0.5f},
      {"comma last is not looked at", "Nov 15,", -1.0f},
      {"month must lie in the text", "15, 1993", 1993.0f + 15 / 365.25f + 0.5f},
  };
  for (const YearsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Neighbouring floats near 1993 lie about 0.00012 apart; the tolerance allows that rounding
    // but not an error of one day, about 0.0027.
    EXPECT_NEAR(Date_To_Years(c.text), c.years, 0.0002f);
  }
}

TEST(DateToYears, DifferenceIsAnAge) {
  // 1993.8744 - 1850.0137 = 143.8607.
  float age = Date_To_Years("Nov 15, 1993") - Date_To_Years("Jan  5, 1850");
  EXPECT_NEAR(age, 143.86f, 0.005f);
}

}  // namespace
}  // namespace wirlo

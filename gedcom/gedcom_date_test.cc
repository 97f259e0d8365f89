#include "gedcom/gedcom_date.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

TEST(GedcomDateTest, MapsEveryShape) {
  struct Case {
    const char* name;
    PafDateFields fields;  // Year, Month_Code, Day, Qualifier, DD_Flag
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {"full date about", {1993, 11, 15, 1, 0}, "ABT Nov 15, 1993", "ABT 15 NOV 1993"},
      {"full date plain, day below ten", {1850, 1, 5, 2, 0}, "Jan  5, 1850", "5 JAN 1850"},
      {"month and year before", {1993, 11, 0, 0, 0}, "BEF Nov ??, 1993", "BEF NOV 1993"},
      {"month and year after", {1993, 11, 0, 3, 0}, "AFT Nov ??, 1993", "AFT NOV 1993"},
      {"year only", {1850, 0, 0, 2, 0}, "??? ??, 1850", "1850"},
      {"year only, qualifier 0 is before", {1850, 0, 0, 0, 0}, "BEF ??? ??, 1850", "BEF 1850"},
      {"year below 1000", {850, 3, 1, 2, 0}, "Mar  1, 850", "1 MAR 850"},
      {"all zero", {0, 0, 0, 2, 0}, "??? ??, ????", ""},
      {"all zero but the qualifier", {0, 0, 0, 1, 0}, "??? ??, ????", ""},
      {"dd mark", {1993, 11, 15, 1, 1}, "ABT Nov 15, 1993{dd}", "(ABT Nov 15, 1993{dd})"},
      {"dd mark alone", {0, 0, 0, 2, 7}, "??? ??, ????{dd}", "(??? ??, ????{dd})"},
      {"no year", {0, 11, 15, 2, 0}, "Nov 15, ????", "(Nov 15, ????)"},
      {"status code", {1993, 17, 15, 1, 0}, "ABT com 15, 1993", "(ABT com 15, 1993)"},
      {"status code without year", {0, 21, 0, 2, 0}, "d c ??, ????", "(d c ??, ????)"},
      {"undefined month code", {1993, 25, 15, 2, 0}, "??? 15, 1993", "(??? 15, 1993)"},
      {"day without month", {1993, 0, 15, 2, 0}, "??? 15, 1993", "(??? 15, 1993)"},
      {"day past the month's end", {1993, 4, 31, 2, 0}, "Apr 31, 1993", "(Apr 31, 1993)"},
      {"leap day", {1996, 2, 29, 2, 0}, "Feb 29, 1996", "29 FEB 1996"},
      {"no leap day in 1900", {1900, 2, 29, 2, 0}, "Feb 29, 1900", "(Feb 29, 1900)"},
      {"leap day of 2000", {2000, 2, 29, 2, 0}, "Feb 29, 2000", "29 FEB 2000"},
      {"two-digit year", {50, 1, 5, 2, 0}, "Jan  5, 50", "(Jan  5, 50)"},
      {"largest year", {4095, 12, 31, 3, 0}, "AFT Dec 31, 4095", "AFT 31 DEC 4095"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Gedcom_Date(c.fields, c.text), c.want) << c.name;
  }
}

}  // namespace
}  // namespace wirlo

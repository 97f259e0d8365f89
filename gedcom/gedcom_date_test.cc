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
      {"no leap day in 1997", {1997, 2, 29, 2, 0}, "Feb 29, 1997", "(Feb 29, 1997)"},
      {"year 1", {1, 3, 5, 2, 0}, "Mar  5, 1", "5 MAR 001"},
      {"year 20 alone", {20, 0, 0, 2, 0}, "??? ??, 20", "020"},
      {"year 99 about", {99, 7, 0, 1, 0}, "ABT Jul ??, 99", "ABT JUL 099"},
      {"year 100", {100, 1, 1, 2, 0}, "Jan  1, 100", "1 JAN 100"},
      {"year 999", {999, 12, 31, 2, 0}, "Dec 31, 999", "31 DEC 999"},
      {"leap day of 1500, Julian only",
       {1500, 2, 29, 2, 0},
       "Feb 29, 1500",
       "@#DJULIAN@ 29 FEB 1500"},
      {"leap day of 1600", {1600, 2, 29, 2, 0}, "Feb 29, 1600", "29 FEB 1600"},
      {"leap day of 1900, Julian only",
       {1900, 2, 29, 2, 0},
       "Feb 29, 1900",
       "@#DJULIAN@ 29 FEB 1900"},
      {"leap day of 2000", {2000, 2, 29, 2, 0}, "Feb 29, 2000", "29 FEB 2000"},
      {"Julian leap day after a qualifier",
       {1700, 2, 29, 1, 0},
       "ABT Feb 29, 1700",
       "ABT @#DJULIAN@ 29 FEB 1700"},
      {"leap day of year 100", {100, 2, 29, 3, 0}, "AFT Feb 29, 100", "AFT @#DJULIAN@ 29 FEB 100"},
      {"leap day of year 20", {20, 2, 29, 2, 0}, "Feb 29, 20", "29 FEB 020"},
      {"30 February of 1500", {1500, 2, 30, 2, 0}, "Feb 30, 1500", "(Feb 30, 1500)"},
      {"1 March of 1500 stays Gregorian", {1500, 3, 1, 2, 0}, "Mar  1, 1500", "1 MAR 1500"},
      {"29 February of 1500 with {dd}",
       {1500, 2, 29, 2, 1},
       "Feb 29, 1500{dd}",
       "(Feb 29, 1500{dd})"},
      {"largest year", {4095, 12, 31, 3, 0}, "AFT Dec 31, 4095", "AFT 31 DEC 4095"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Gedcom_Date(c.fields, c.text), c.want) << c.name;
  }
}

}  // namespace
}  // namespace wirlo

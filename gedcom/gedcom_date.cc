/*
 * Turns the fields of a PAF date into a GEDCOM date value. Fields that form a real calendar date
 * are written out as qualifier, calendar escape, day, month and year; the rest fall back to the
 * display text in parentheses.
 */
#include "gedcom/gedcom_date.h"

#include <cstdio>

namespace wirlo {

namespace {

const char* const Gedcom_Months[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const Gedcom_Qualifiers[4] = {"BEF ", "ABT ", "", "AFT "};

bool Gregorian_Leap(unsigned year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// 29 February of a year that is a leap year in the Julian calendar only.
bool Julian_Leap_Day(unsigned month, unsigned day, unsigned year) {
  return month == 2 && day == 29 && year % 4 == 0 && !Gregorian_Leap(year);
}

// The month must be 1 to 12, as it indexes the table. February is answered before the table is
// read.
unsigned Days_In_Month(unsigned month, unsigned year) {
  static const unsigned days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2) return Gregorian_Leap(year) ? 29 : 28;
  return days[month - 1];
}

}  // namespace

std::string Gedcom_Date(const PafDateFields& f, std::string_view text) {
  if (f.Year == 0 && f.Month_Code == 0 && f.Day == 0 && f.DD_Flag == 0) return std::string();
  bool julian = Julian_Leap_Day(f.Month_Code, f.Day, f.Year);
  // The checks on the month come before the call, so Days_In_Month never gets 0 or a code above
  // 12.
  bool exact = f.Year != 0 && f.Month_Code <= 12 && f.DD_Flag == 0 &&
               (f.Day == 0 ||
                (f.Month_Code != 0 && (julian || f.Day <= Days_In_Month(f.Month_Code, f.Year))));
  if (!exact) return "(" + std::string(text) + ")";
  std::string date = Gedcom_Qualifiers[f.Qualifier & 3];
  if (julian) date += "@#DJULIAN@ ";
  if (f.Day != 0) date += std::to_string(f.Day) + " ";
  if (f.Month_Code != 0) date += std::string(Gedcom_Months[f.Month_Code - 1]) + " ";
  // Years below 100 with leading zeros: a two-digit year is no GEDCOM year.
  char year[8];
  std::snprintf(year, sizeof year, "%03u", f.Year);
  date += year;
  return date;
}

}  // namespace wirlo

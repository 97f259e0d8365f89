#include "gedcom/gedcom_date.h"

namespace wirlo {

namespace {

const char* const Gedcom_Months[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const Gedcom_Qualifiers[4] = {"BEF ", "ABT ", "", "AFT "};

unsigned Days_In_Month(unsigned month, unsigned year) {
  static const unsigned days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2) {
    // Before 1583 a 29 February is read as a Julian date rather than made a phrase.
    bool leap = year % 4 == 0 && (year < 1583 || year % 100 != 0 || year % 400 == 0);
    return leap ? 29 : 28;
  }
  return days[month - 1];
}

}  // namespace

std::string Gedcom_Date(const PafDateFields& f, std::string_view text) {
  if (f.Year == 0 && f.Month_Code == 0 && f.Day == 0 && f.DD_Flag == 0) return std::string();
  bool exact = f.Year >= 100 && f.Month_Code <= 12 && f.DD_Flag == 0 &&
               (f.Day == 0 || (f.Month_Code != 0 && f.Day <= Days_In_Month(f.Month_Code, f.Year)));
  if (!exact) return "(" + std::string(text) + ")";
  std::string date = Gedcom_Qualifiers[f.Qualifier & 3];
  if (f.Day != 0) date += std::to_string(f.Day) + " ";
  if (f.Month_Code != 0) date += std::string(Gedcom_Months[f.Month_Code - 1]) + " ";
  date += std::to_string(f.Year);
  return date;
}

}  // namespace wirlo

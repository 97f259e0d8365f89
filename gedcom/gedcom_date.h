// PAF packed dates as GEDCOM dates. What GEDCOM can say exactly it says
// ("ABT 15 NOV 1993", "BEF 1850", "5 MAR 020"); everything else keeps the
// display text as a date phrase in parentheses, so nothing of the date is
// lost.
#ifndef WIRLO_GEDCOM_GEDCOM_DATE_H_
#define WIRLO_GEDCOM_GEDCOM_DATE_H_

#include <string>
#include <string_view>

#include "paf/paf_date.h"

namespace wirlo {

// The GEDCOM value of a date whose fields are f and whose display text (as
// Decode_Date writes it) is text; empty when the date is empty (year, month
// and day 0, no mark), which gives no DATE line. A year has at least three
// digits. A 29 February that only the Julian calendar has (1500, 1900)
// carries the @#DJULIAN@ escape; every other date is Gregorian. A phrase is
// used for a date with no year, a status code or undefined month, a day
// without a month or past the month's end, and the {dd} mark.
std::string Gedcom_Date(const PafDateFields& f, std::string_view text);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_DATE_H_

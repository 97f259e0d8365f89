// The 4-byte packed date of the PAF records, read as a big-endian value V
// of bytes b0..b3 in file order:
//   bits 31-20  Year         0 = no year
//   bits 19-15  Month_Code   1-12 months, 13-24 status codes, 25-31 undefined, 0 = none
//   bits 14-10  Day          0 = no day
//   bits  9-8   Qualifier    0 BEF, 1 ABT, 2 none, 3 AFT
//   bits  7-0   DD_Flag      nonzero appends "{dd}"
#ifndef WIRLO_PAF_PAF_DATE_H_
#define WIRLO_PAF_PAF_DATE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "paf/paf_database.h"

namespace wirlo {

constexpr unsigned Qualifier_Before = 0;
constexpr unsigned Qualifier_About = 1;
constexpr unsigned Qualifier_None = 2;
constexpr unsigned Qualifier_After = 3;

// All zero is "no date", the way PAF stores one.
struct PafDateFields {
  unsigned Year, Month_Code, Day, Qualifier, DD_Flag;
};

// Reads the four bytes at date (in file order), high byte first.
PafDateFields Unpack_Date(const uint8_t* date);
// The month or status text of a month code: "Jan", "com", "???".
const char* Month_Text(unsigned month_code);
// The display text, e.g. "ABT Nov 15, 1993"; also written into db.Date_Text.
std::string Decode_Date(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
// The same text written over text, whose buffer is kept.
void Decode_Date_Into(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, std::string& text);
const std::string& Decode_Date(PafDatabase& db, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
// The date text as a fractional year: year + day / 365.25 + (month - 1) / 12,
// day 15 and month 7 where the text gives none; -1 when it gives no year.
float Date_To_Years(std::string_view text);

}  // namespace wirlo

#endif  // WIRLO_PAF_PAF_DATE_H_

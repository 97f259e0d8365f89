// The 4-byte packed date of the PAF records, read as a big-endian value:
// year (12 bits), month code (5), day (5), qualifier (2), {dd} flag (8).
#ifndef WIRLO_PAF_PAF_DATE_H_
#define WIRLO_PAF_PAF_DATE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "paf/paf_database.h"

namespace wirlo {

struct PafDateFields {
  unsigned Year, Month_Code, Day, Qualifier, DD_Flag;
};

PafDateFields Unpack_Date(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
// The display text, e.g. "ABT Nov 15, 1993"; also written into db.Date_Text.
std::string Decode_Date(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
const std::string& Decode_Date(PafDatabase& db, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
// The date text as a fractional year, -1 when it gives no year.
float Date_To_Years(std::string_view text);

}  // namespace wirlo

#endif  // WIRLO_PAF_PAF_DATE_H_

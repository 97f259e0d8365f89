// Reading a menu answer as a record number: leading blanks skipped, an
// optional sign, the leading digits, taken modulo 65536 (so "12abc" is 12
// and "-3" is 65533); 0 means no number.
#ifndef WIRLO_REPORTS_RECORD_NUMBER_H_
#define WIRLO_REPORTS_RECORD_NUMBER_H_

#include <cstdint>
#include <string_view>

namespace wirlo {

uint16_t Read_Record_Number(std::string_view answer);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_RECORD_NUMBER_H_

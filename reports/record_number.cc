#include "reports/record_number.h"

namespace wirlo {

uint16_t Read_Record_Number(std::string_view answer) {
  size_t i = 0;
  while (i < answer.size() && (answer[i] == ' ' || (answer[i] >= '\t' && answer[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) negative = answer[i++] == '-';
  // Reducing at every digit gives the value modulo 65536 for any length.
  uint32_t value = 0;
  for (; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i)
    value = (value * 10 + static_cast<uint32_t>(answer[i] - '0')) & 0xFFFF;
  if (negative) value = (0x10000 - value) & 0xFFFF;
  return static_cast<uint16_t>(value);
}

}  // namespace wirlo

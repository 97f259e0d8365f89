/*
 * Converts the whole text to UTF-16 before cutting it, so piece lengths count UTF-16 units, not
 * UTF-8 bytes.
 */
#include "platform/console_text.h"

#include "platform/wide_text.h"

namespace wirlo {

std::vector<std::u16string> Console_Pieces(const std::string& utf8, size_t most_units) {
  std::u16string wide;
  for (size_t start = 0; start <= utf8.size();) {
    size_t nul = utf8.find('\0', start);
    if (nul == std::string::npos) nul = utf8.size();
    wide += Utf8_To_Utf16(utf8.substr(start, nul - start));
    start = nul + 1;
  }
  if (most_units < 2) most_units = 2;  // room for a surrogate pair
  std::vector<std::u16string> pieces;
  for (size_t start = 0; start < wide.size();) {
    size_t end = wide.size();
    if (end - start > most_units) {
      // The search includes the unit just past the piece: with a limit of 8 and an escape at index
      // 8, the piece keeps all 8 units.
      end = wide.rfind(u'\x1b', start + most_units);
      if (end == std::u16string::npos || end <= start) {
        end = start + most_units;
        if (Is_High_Surrogate(wide[end - 1])) --end;
      }
    }
    pieces.push_back(wide.substr(start, end - start));
    start = end;
  }
  return pieces;
}

}  // namespace wirlo

/*
 * Prepares UTF-8 text for GEDCOM lines by doubling at signs, cutting long values and trimming
 * blanks. Split_Value measures pieces as Gedcom_Escape would leave them but returns them
 * unescaped, so callers split first and escape each piece afterwards.
 */
#include "gedcom/gedcom_text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace wirlo {

namespace {

bool Is_Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string Gedcom_Escape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    out += c;
    if (c == '@') out += '@';
  }
  return out;
}

std::vector<std::string> Split_Value(std::string_view value, size_t limit) {
  std::vector<std::string> pieces;
  if (limit < 4) limit = 4;  // room for the longest UTF-8 sequence
  size_t start = 0;
  for (;;) {
    // The furthest end whose piece, escaped, fits the limit.
    size_t end = start, escaped = 0;
    while (end < value.size() && escaped + (value[end] == '@' ? 2 : 1) <= limit) {
      escaped += value[end] == '@' ? 2 : 1;
      ++end;
    }
    if (end == value.size()) break;
    size_t cut = 0;
    size_t boundary = 0;  // the last character edge, the fallback
    // Walks back from the furthest end; c stays above start, so a piece is not empty and the loop
    // moves on. With 247 x, a blank and "yyyy" at limit 248, edges 248 and 247 touch the blank, so
    // the cut is 246.
    for (size_t c = end; c > start; --c) {
      if (Is_Continuation(value[c])) continue;
      if (boundary == 0) boundary = c;
      if (value[c] != ' ' && value[c - 1] != ' ') {
        cut = c;
        break;
      }
    }
    if (cut == 0) cut = boundary != 0 ? boundary : end;
    pieces.emplace_back(value.substr(start, cut - start));
    start = cut;
  }
  pieces.emplace_back(value.substr(start));
  return pieces;
}

std::string Trim_Blanks(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace wirlo

#include "paf/paf_date.h"

#include <cstdio>
#include <cstring>

namespace wirlo {

namespace {

const char* const Month_Texts[32] = {
    "???", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
    "Nov", "Dec", "nts", "sub", "clr", "unc", "com", "can", "stl", "inf", "d c",
    "dns", "bic", "chi", "???", "???", "???", "???", "???", "???", "???"};

const char* const Qualifier_Texts[4] = {"BEF ", "ABT ", "", "AFT "};

// The value of the leading decimal digits of text[from, to); 0 when none.
int Leading_Number(std::string_view text, size_t from, size_t to) {
  int value = 0;
  for (size_t i = from; i < to && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

PafDateFields Unpack_Date(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  uint32_t v = (static_cast<uint32_t>(b0) << 24) | (static_cast<uint32_t>(b1) << 16) |
               (static_cast<uint32_t>(b2) << 8) | b3;
  return PafDateFields{v >> 20, (v >> 15) & 0x1F, (v >> 10) & 0x1F, (v >> 8) & 0x3, v & 0xFF};
}

PafDateFields Unpack_Date(const uint8_t* date) {
  return Unpack_Date(date[0], date[1], date[2], date[3]);
}

const char* Month_Text(unsigned month_code) { return Month_Texts[month_code & 0x1F]; }

std::string Decode_Date(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  PafDateFields f = Unpack_Date(b0, b1, b2, b3);
  std::string text;
  // The qualifier shows whenever any part of the date is given.
  if (f.Year != 0 || f.Month_Code != 0 || f.Day != 0) text = Qualifier_Texts[f.Qualifier];
  text += Month_Text(f.Month_Code);
  text += ' ';
  char number[8];
  if (f.Day != 0) {
    std::snprintf(number, sizeof number, "%2u", f.Day);
    text += number;
  } else {
    text += "??";
  }
  text += ", ";
  if (f.Year != 0) {
    std::snprintf(number, sizeof number, "%u", f.Year);
    text += number;
  } else {
    text += "????";
  }
  if (f.DD_Flag != 0) text += "{dd}";
  return text;
}

const std::string& Decode_Date(PafDatabase& db, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  db.Date_Text = Decode_Date(b0, b1, b2, b3);
  return db.Date_Text;
}

float Date_To_Years(std::string_view text) {
  static const char* const Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int day = 15, month = 7, year = 0;
  // Every comma but one in the last position; a later comma overrides.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != ',') continue;
    size_t y = i + 2;
    if (!(y < text.size() && text[y] == '?')) year = Leading_Number(text, y, y + 4);
    if (i >= 1 && text[i - 1] != '?') {
      size_t d = i >= 2 ? i - 2 : i - 1;
      while (d < i && text[d] == ' ') ++d;
      day = Leading_Number(text, d, i);
    }
    if (i >= 6) {
      std::string_view field = text.substr(i - 6, 3);
      for (int m = 0; m < 12; ++m)
        if (field == Months[m]) month = m + 1;
    }
  }
  if (year == 0) return -1.0f;
  long double years = year + day / 365.25L + (month - 1) / 12.0L;
  return static_cast<float>(years);
}

}  // namespace wirlo

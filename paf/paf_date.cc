#include "paf/paf_date.h"

#include <cstring>

#include "paf/byte_order.h"

namespace wirlo {

namespace {

const char* const Month_Texts[32] = {"???", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                     "Aug", "Sep", "Oct", "Nov", "Dec", "nts", "sub", "clr",
                                     "unc", "com", "can", "stl", "inf", "d c", "dns", "bic",
                                     "chi", "???", "???", "???", "???", "???", "???", "???"};

const char* const Qualifier_Texts[4] = {"BEF ", "ABT ", "", "AFT "};

// The value of the leading decimal digits of text[from, to); 0 when none.
int Leading_Number(std::string_view text, size_t from, size_t to) {
  int value = 0;
  for (size_t i = from; i < to && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

PafDateFields Unpack_Date(const uint8_t* date) {
  uint32_t v = Big_Endian_32_At(date, 4, 0);
  return PafDateFields{v >> 20, (v >> 15) & 0x1F, (v >> 10) & 0x1F, (v >> 8) & 0x3, v & 0xFF};
}

const char* Month_Text(unsigned month_code) { return Month_Texts[month_code & 0x1F]; }

void Decode_Date_Into(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, std::string& out) {
  const uint8_t date[4] = {b0, b1, b2, b3};
  PafDateFields f = Unpack_Date(date);
  // Built by hand: every record of every listing decodes two dates, and a
  // formatted print costs more than the rest of the decoding.
  char text[32];
  size_t n = 0;
  auto put = [&text, &n](const char* piece) {
    while (*piece) text[n++] = *piece++;
  };
  // The qualifier shows whenever any part of the date is given.
  if (f.Year != 0 || f.Month_Code != 0 || f.Day != 0) put(Qualifier_Texts[f.Qualifier]);
  put(Month_Text(f.Month_Code));
  text[n++] = ' ';
  if (f.Day != 0) {  // "%2u" of 1 to 31
    text[n++] = f.Day < 10 ? ' ' : static_cast<char>('0' + f.Day / 10);
    text[n++] = static_cast<char>('0' + f.Day % 10);
  } else {
    put("??");
  }
  put(", ");
  if (f.Year != 0) {  // "%u" of 1 to 4095
    char digits[4];
    int count = 0;
    for (unsigned year = f.Year; year != 0; year /= 10)
      digits[count++] = static_cast<char>('0' + year % 10);
    while (count > 0) text[n++] = digits[--count];
  } else {
    put("????");
  }
  if (f.DD_Flag != 0) put("{dd}");
  out.assign(text, n);
}

std::string Decode_Date(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  std::string text;
  Decode_Date_Into(b0, b1, b2, b3, text);
  return text;
}

const std::string& Decode_Date(PafDatabase& db, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  Decode_Date_Into(b0, b1, b2, b3, db.Date_Text);
  return db.Date_Text;
}

float Date_To_Years(std::string_view text) {
  static constexpr std::string_view Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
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
        if (field[0] == Months[m][0] && field == Months[m]) month = m + 1;
    }
  }
  if (year == 0) return -1.0f;
  long double years = year + day / 365.25L + (month - 1) / 12.0L;
  return static_cast<float>(years);
}

}  // namespace wirlo

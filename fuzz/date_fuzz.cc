// Packed dates of any bytes and date texts of any bytes: every date decodes
// to a short text that reads back as its own year, and Date_To_Years gives
// -1 or a plain year-sized number for whatever text it is handed.
//
// Input: a text for Date_To_Years; its bytes are also read as packed dates,
// four at a time.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "paf/paf_date.h"

namespace wirlo {
namespace {

void Check_Packed(const uint8_t* b) {
  PafDateFields f = Unpack_Date(b);
  Fuzz_Check(f.Year < 4096 && f.Month_Code < 32 && f.Day < 32 && f.Qualifier < 4 && f.DD_Flag < 256,
             "a packed field wider than its bits");
  std::string text = Decode_Date(b[0], b[1], b[2], b[3]);
  Fuzz_Check(text.size() <= 21, "a date text longer than 21 characters");
  for (char c : text) Fuzz_Check(c >= ' ' && c <= '~', "a date text byte that is not plain ASCII");
  float years = Date_To_Years(text);
  if (f.Year == 0) {
    Fuzz_Check(years == -1.0f, "a date without a year read back as a year");
  } else {
    // Dec 31 runs a little into the next year by the fractional formula.
    Fuzz_Check(years >= static_cast<float>(f.Year) && years < f.Year + 1.01f,
               "a decoded date read back as another year");
  }
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  float years = Date_To_Years(text);
  Fuzz_Check(years == -1.0f || (std::isfinite(years) && years > 0.0f && years < 10002.0f),
             "Date_To_Years outside -1 and the four-digit years");
  for (size_t i = 0; i + 4 <= size && i < 1024; i += 4) Check_Packed(data + i);
  // The same bytes in the month and status texts.
  for (size_t i = 0; i < size && i < 64; ++i)
    Fuzz_Check(Month_Text(data[i]) != nullptr, "no month text");
  return 0;
}

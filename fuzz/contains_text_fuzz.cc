// Contains_Text on any two texts agrees with a plain search that folds A to
// Z only, and finds a text in itself and in any text around it.
//
// Input: the search text (length-led), then the text searched.
#include "fuzz/fuzz_support.h"
#include "paf/notes.h"
#include "platform/ascii_fold.h"

namespace wirlo {
namespace {

bool Plain_Contains(std::string_view text, std::string_view search) {
  for (size_t at = 0; at + search.size() <= text.size(); ++at) {
    size_t i = 0;
    while (i < search.size() && Ascii_Lower(text[at + i]) == Ascii_Lower(search[i])) ++i;
    if (i == search.size()) return true;
  }
  return false;
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  FuzzInput input(data, size);
  std::string search = input.Piece();
  std::string text = input.Rest();
  Fuzz_Check(Contains_Text(text, search) == Plain_Contains(text, search),
             "Contains_Text differs from a plain search");
  Fuzz_Check(Contains_Text(search, search), "a text does not contain itself");
  Fuzz_Check(Contains_Text(text + search + text, search), "a text not found where it was put");
  Fuzz_Check(Contains_Text(text, ""), "the empty text not found");
  return 0;
}

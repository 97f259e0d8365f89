// The one ASCII case-fold: A-Z to a-z, every other byte unchanged. DOS file
// names, commands, settings and note searches all compare this way, whatever
// the locale.
#ifndef WIRLO_PLATFORM_ASCII_FOLD_H_
#define WIRLO_PLATFORM_ASCII_FOLD_H_

#include <string>
#include <string_view>

namespace wirlo {

constexpr char Ascii_Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with A-Z turned to a-z, every other byte unchanged.
inline std::string Lower_Case(std::string text) {
  for (char& c : text) c = Ascii_Lower(c);
  return text;
}

// True when the two texts are the same but for the case of A to Z.
inline bool Equal_Ignoring_Case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Ascii_Lower(a[i]) != Ascii_Lower(b[i])) return false;
  }
  return true;
}

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_ASCII_FOLD_H_

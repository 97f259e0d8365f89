// The one ASCII case-fold: A-Z to a-z, every other byte unchanged. DOS file
// names, commands, settings and note searches all compare this way, whatever
// the locale.
#ifndef WIRLO_PLATFORM_ASCII_FOLD_H_
#define WIRLO_PLATFORM_ASCII_FOLD_H_

namespace wirlo {

constexpr char Ascii_Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_ASCII_FOLD_H_

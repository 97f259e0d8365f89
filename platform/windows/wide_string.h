// Names in UTF-8 as the wide Windows calls take them, and back. On Windows
// a wchar_t is one UTF-16 unit.
#ifndef WIRLO_PLATFORM_WINDOWS_WIDE_STRING_H_
#define WIRLO_PLATFORM_WINDOWS_WIDE_STRING_H_

#include <cwchar>
#include <string>

#include "platform/wide_text.h"

namespace wirlo {

inline std::wstring Wide(const std::string& text) {
  std::u16string wide = Utf8_To_Utf16(text);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string Narrow(const wchar_t* text, size_t length) {
  return Utf16_To_Utf8(std::u16string(text, text + length));
}

inline std::string Narrow(const wchar_t* text) { return Narrow(text, std::wcslen(text)); }

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_WIDE_STRING_H_

#include "platform/user_settings.h"

#include <windows.h>

#include <vector>

#include "platform/windows/wide_string.h"

namespace wirlo {

namespace {

// The variable's value in UTF-8 through the wide call (the C library's
// getenv gives it in the ANSI code page); false when it is unset.
bool Environment_Value(const wchar_t* name, std::string& value) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    DWORD n = GetEnvironmentVariableW(name, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return false;
    if (n < buffer.size()) {
      value = Narrow(buffer.data(), n);
      return true;
    }
    buffer.resize(n);
  }
}

}  // namespace

std::string User_Settings_File() {
  std::string appdata;
  if (!Environment_Value(L"APPDATA", appdata)) return std::string();
  return App_Data_Settings_File(appdata.c_str());
}

const char* const User_Settings_Place = "%APPDATA%\\Wirlo\\wirlo.PRM";

}  // namespace wirlo

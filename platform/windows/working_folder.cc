#include "platform/working_folder.h"

#include <direct.h>

#include <cerrno>
#include <cstring>

#include "platform/wide_text.h"

namespace wirlo {

bool Enter_Folder(const std::string& utf8_path, std::string& reason) {
  // The wide call, so that a name outside the ANSI code page is found; it
  // sets errno as chdir does, so the reason reads as on Linux.
  std::u16string wide = Utf8_To_Utf16(utf8_path);
  if (!wide.empty() && _wchdir(std::wstring(wide.begin(), wide.end()).c_str()) == 0) return true;
  reason = std::strerror(wide.empty() ? ENOENT : errno);
  return false;
}

}  // namespace wirlo

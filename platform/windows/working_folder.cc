#include "platform/working_folder.h"

#include <direct.h>

#include <cerrno>

#include "platform/wide_text.h"
#include "platform/windows/system_error.h"

namespace wirlo {

Status Enter_Folder(const std::string& utf8_path) {
  // The wide call, so that a name outside the ANSI code page is found; it
  // sets errno as chdir does, so the reason reads as on Linux.
  std::u16string wide = Utf8_To_Utf16(utf8_path);
  if (wide.empty()) return Errno_Status(ENOENT);
  if (_wchdir(std::wstring(wide.begin(), wide.end()).c_str()) == 0) return Status{};
  return Errno_Status(errno);
}

}  // namespace wirlo

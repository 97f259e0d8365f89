#include "platform/working_folder.h"

#include <direct.h>

#include <cerrno>

#include "platform/windows/system_error.h"
#include "platform/windows/wide_string.h"

namespace wirlo {

Status Enter_Folder(const std::string& utf8_path) {
  // The wide call, so that a name outside the ANSI code page is found; it
  // sets errno as chdir does, so the reason reads as on Linux.
  std::wstring wide = Wide(utf8_path);
  if (wide.empty()) return Errno_Status(ENOENT);
  if (_wchdir(wide.c_str()) == 0) return Status{};
  return Errno_Status(errno);
}

}  // namespace wirlo

/*
 * Sorts a Windows error code into one of a few kinds of fault and joins to it the system's own
 * message. Codes outside the listed groups count as Io. Last_Error_Status reads GetLastError()
 * itself, so it must run before another Windows call can replace the code.
 */
#include "platform/windows/system_error.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "platform/windows/wide_string.h"

namespace wirlo {

Status Windows_Error_Status(unsigned long code) {
  Fault kind;
  switch (code) {
    case ERROR_SUCCESS:
      return Status{};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      kind = Fault::Not_Found;
      break;
    case ERROR_DIRECTORY:
      kind = Fault::Not_Regular;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      kind = Fault::Permission;
      break;
    default:
      kind = Fault::Io;
      break;
  }
  wchar_t text[256];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           code, 0, text, 256, nullptr);
  while (n > 0 && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L'.')) --n;
  // Windows has no text for this code, or nothing is left after trimming: the number still tells
  // which, as in "error 12345".
  if (n == 0) return Failure(kind, "error " + std::to_string(code));
  return Failure(kind, Narrow(text, n));
}

Status Last_Error_Status() {
  DWORD code = GetLastError();
  // Zero would come out as success, so a failed call that left no code is reported as a general
  // failure, which the switch sorts under Io.
  return Windows_Error_Status(code == ERROR_SUCCESS ? ERROR_GEN_FAILURE : code);
}

}  // namespace wirlo

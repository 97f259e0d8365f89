/*
 * Makes a path absolute, asks the shell to open it, and words a failure for the caller.
 */
#include "platform/windows/default_viewer.h"

#include <windows.h>
// COM's and the shell's declarations need windows.h before them.
#include <objbase.h>
#include <shellapi.h>

#include "platform/windows/wide_string.h"

namespace wirlo {

std::string Open_In_Default_Viewer(const std::string& path) {
  std::wstring wide = Wide(path);
  wchar_t full[MAX_PATH * 4];
  DWORD n = GetFullPathNameW(wide.c_str(), MAX_PATH * 4, full, nullptr);
  // When the buffer is too small the result is the size needed, so a large n means full holds no
  // path.
  if (n == 0 || n >= MAX_PATH * 4) return "cannot find its folder";
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  SHELLEXECUTEINFOW info = {};
  info.cbSize = sizeof info;
  // The call finishes its work before returning, and the shell shows no error box of its own.
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = full;
  info.nShow = SW_SHOWNORMAL;
  if (ShellExecuteExW(&info)) return "";
  return GetLastError() == ERROR_NO_ASSOCIATION ? "no picture viewer is set up for it"
                                                : "the picture viewer did not start";
}

}  // namespace wirlo

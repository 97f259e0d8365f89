#include "platform/program_path.h"

#include <windows.h>

#include <vector>

#include "platform/windows/wide_string.h"

namespace wirlo {

std::string Program_Path(const char* argv0) {
  // The path may be longer than MAX_PATH: grow until it fits.
  std::vector<wchar_t> path(MAX_PATH);
  for (int tries = 0; tries < 8; ++tries) {
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) break;
    if (n < path.size()) return Narrow(path.data(), n);
    path.resize(path.size() * 4);
  }
  return argv0 != nullptr ? argv0 : "";
}

}  // namespace wirlo

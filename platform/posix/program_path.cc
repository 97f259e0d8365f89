/*
 * Asks /proc for the running executable's path, falling back to argv0.
 */
#include "platform/program_path.h"

#include <unistd.h>

namespace wirlo {

std::string Program_Path(const char* argv0) {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  // A completely filled buffer may hold a truncated path.
  if (n > 0 && static_cast<size_t>(n) < sizeof path)
    return std::string(path, static_cast<size_t>(n));
  return argv0 != nullptr ? argv0 : "";
}

}  // namespace wirlo

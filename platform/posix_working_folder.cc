/*
 * Changes the current folder of the whole process; reason is written only when chdir fails.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/working_folder.h"

namespace wirlo {

bool Enter_Folder(const std::string& utf8_path, std::string& reason) {
  if (chdir(utf8_path.c_str()) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

}  // namespace wirlo

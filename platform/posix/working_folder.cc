#include "platform/working_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wirlo {

bool Enter_Folder(const std::string& utf8_path, std::string& reason) {
  if (chdir(utf8_path.c_str()) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

}  // namespace wirlo

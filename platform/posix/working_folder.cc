/*
 * Changes the current folder of the whole process and turns a failed chdir's errno into a Status.
 */
#include "platform/working_folder.h"

#include <errno.h>
#include <unistd.h>

#include "platform/status.h"

namespace wirlo {

Status Enter_Folder(const std::string& utf8_path) {
  if (chdir(utf8_path.c_str()) == 0) return Status{};
  return Errno_Status(errno);
}

}  // namespace wirlo

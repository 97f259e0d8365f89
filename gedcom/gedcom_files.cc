#include "gedcom/gedcom_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wirlo {

std::string FolderFiles::Path_Of(const std::string& name) const {
  return Find_Dos_Name(In_Folder(name));
}

std::string FolderFiles::Unreadable_Reason(const std::string& name) const {
  std::string path = Path_Of(name);
  if (path.empty()) return std::strerror(ENOENT);
  int fd;
  do {
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::strerror(errno);
  std::string reason;
  struct stat st;
  char byte;
  if (fstat(fd, &st) != 0) {
    reason = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    reason = std::strerror(EISDIR);
  } else if (!S_ISREG(st.st_mode)) {
    reason = "not a regular file";
  } else if (pread(fd, &byte, 1, 0) < 0) {
    reason = std::strerror(errno);
  }
  close(fd);
  return reason;
}

}  // namespace wirlo

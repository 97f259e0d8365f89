/*
 * Makes the POSIX file system and clock for their callers, drops the program name from the
 * arguments, and tests whether a path can be read by opening it.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/native_services.h"
#include "platform/posix_clock.h"
#include "platform/posix_files.h"

namespace wirlo {

std::vector<std::string> Program_Arguments(int argc, char** argv) {
  // With argc 0 both ends are argv, so the list is empty.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::unique_ptr<FileSystem> Native_File_System() {
  return std::unique_ptr<FileSystem>(new PosixFileSystem);
}

std::unique_ptr<Clock> Native_Clock() { return std::unique_ptr<Clock>(new PosixClock); }

const char* Folder_Separators() { return "/"; }

// Returns "" when the file can be read.
std::string Unreadable_Reason(const std::string& path) {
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

#include "platform/native_services.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/posix/clock.h"
#include "platform/posix/files.h"

extern char** environ;

namespace wirlo {

std::vector<std::string> Program_Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::vector<std::string> Process_Environment() {
  std::vector<std::string> environment;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
    environment.push_back(*entry);
  return environment;
}

std::unique_ptr<FileSystem> Native_File_System() {
  return std::unique_ptr<FileSystem>(new PosixFileSystem);
}

std::unique_ptr<Clock> Native_Clock() { return std::unique_ptr<Clock>(new PosixClock); }

const char* Folder_Separators() { return "/"; }

std::string Unreadable_Reason(const std::string& path) {
  struct stat st;
  int fd = PosixFileSystem().Open_Regular(path, st);
  if (fd < 0) return errno == EINVAL ? "not a regular file" : std::strerror(errno);
  std::string reason;
  char byte;
  if (pread(fd, &byte, 1, 0) < 0) reason = std::strerror(errno);
  close(fd);
  return reason;
}

}  // namespace wirlo

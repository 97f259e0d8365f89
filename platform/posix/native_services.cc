#include "platform/native_services.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/files.h"
#include "platform/status.h"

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

const char* Folder_Separators() { return "/"; }

Status Check_Readable(const std::string& path) {
  int fd;
  struct stat st;
  Status status = Open_Regular_File(path, fd, st);
  if (!status.Ok()) return status;
  char byte;
  if (pread(fd, &byte, 1, 0) < 0) status = Errno_Status(errno);
  close(fd);
  return status;
}

}  // namespace wirlo

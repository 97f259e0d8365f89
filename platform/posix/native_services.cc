/*
 * Answers process and file system questions through POSIX calls. List_Folder and Check_Readable
 * report failure as a Status, while a home folder that cannot be found is an empty string. The
 * functions keep no state between calls.
 */
#include "platform/native_services.h"

#include <dirent.h>
#include <errno.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/posix/files.h"
#include "platform/status.h"

extern char** environ;

namespace wirlo {

std::vector<std::string> Program_Arguments(int argc, char** argv) {
  // Drops the program name; with argc 0 both iterators equal argv and the result is empty.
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

Status List_Folder(const std::string& folder, std::vector<std::string>& entries) {
  entries.clear();
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return Errno_Status(errno);
  for (;;) {
    // The end of the folder leaves errno as it was, so a stale value would look like a read error.
    errno = 0;
    struct dirent* entry = readdir(dir);
    if (entry == nullptr) break;
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
      entries.push_back(entry->d_name);
  }
  // readdir() gives null at the end and on an error; only the error sets errno.
  Status status = Errno_Status(errno);
  closedir(dir);
  // A listing cut short by an error is dropped, so a failure leaves no partial result.
  if (!status.Ok()) entries.clear();
  return status;
}

const char* Folder_Separators() { return "/"; }

Status Check_Readable(const std::string& path) {
  int fd;
  struct stat st;
  Status status = Open_Regular_File(path, fd, st);
  if (!status.Ok()) return status;
  char byte;
  // Opening alone does not prove that reading works; an empty file gives 0 and passes.
  if (pread(fd, &byte, 1, 0) < 0) status = Errno_Status(errno);
  close(fd);
  return status;
}

std::string Home_Folder() {
  const char* home = getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  struct passwd entry, *found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || found->pw_dir[0] != '/')
    return "";
  return found->pw_dir;
}

}  // namespace wirlo

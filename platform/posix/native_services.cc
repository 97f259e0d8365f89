#include "platform/native_services.h"

#include <errno.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/posix/clock.h"
#include "platform/posix/files.h"
#include "platform/posix/system_error.h"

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

bool Utc_Time(int64_t seconds, LocalTime& time) {
  time_t when = static_cast<time_t>(seconds);
  struct tm tm;
  if (when != seconds || gmtime_r(&when, &tm) == nullptr) return false;
  time.Year = tm.tm_year + 1900;
  time.Month = tm.tm_mon + 1;
  time.Day = tm.tm_mday;
  time.Hour = tm.tm_hour;
  time.Minute = tm.tm_min;
  time.Second = tm.tm_sec;
  return true;
}

}  // namespace wirlo

#include "platform/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace wirlo {

namespace {

FileIdentity Identity_Of(const struct stat& st) {
  FileIdentity id;
  id.Volume = static_cast<uint64_t>(st.st_dev);
  id.Index = static_cast<uint64_t>(st.st_ino);
  return id;
}

}  // namespace

bool Identity_Of_Path(const std::string& path, FileIdentity& id) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  id = Identity_Of(st);
  return true;
}

bool Identity_Of_Standard_Output(FileIdentity& id) {
  struct stat st;
  if (fstat(STDOUT_FILENO, &st) != 0) return false;
  id = Identity_Of(st);
  return true;
}

std::string Folder_Problem(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
  return S_ISDIR(st.st_mode) ? "" : "not a folder";
}

bool Standard_Error_Is_Terminal() { return isatty(STDERR_FILENO); }

OutputFile::~OutputFile() {
  std::string ignored;
  Close(ignored);
}

void OutputFile::Use_Standard_Output() {
  standard_output_ = true;
  handle_ = STDOUT_FILENO;
}

bool OutputFile::Open(const std::string& path, std::string& reason) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  path_ = path;
  handle_ = fd;
  return true;
}

bool OutputFile::Identity(FileIdentity& id) const {
  struct stat st;
  if (handle_ < 0 || fstat(static_cast<int>(handle_), &st) != 0) return false;
  id = Identity_Of(st);
  return true;
}

bool OutputFile::Is_Regular() const {
  struct stat st;
  return handle_ >= 0 && fstat(static_cast<int>(handle_), &st) == 0 && S_ISREG(st.st_mode);
}

bool OutputFile::Empty(std::string& reason) {
  if (ftruncate(static_cast<int>(handle_), 0) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

bool OutputFile::Write(const std::string& bytes, std::string& reason) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      reason = std::strerror(put < 0 ? errno : EIO);
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

bool OutputFile::Close(std::string& reason) {
  if (standard_output_ || handle_ < 0) return true;
  int fd = static_cast<int>(handle_);
  handle_ = -1;
  if (close(fd) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

void OutputFile::Remove() {
  std::string ignored;
  Close(ignored);
  if (!path_.empty()) unlink(path_.c_str());
}

}  // namespace wirlo

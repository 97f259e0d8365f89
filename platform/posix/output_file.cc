/*
 * Handles program output through a POSIX descriptor, either standard output or a file opened by
 * path, and identifies files from their stat data. Open leaves existing content in place, so a
 * caller can compare Identity with other files before Empty discards it. Write then sends bytes at
 * the descriptor's position, and Close reports errors that appear only at the end.
 */
#include "platform/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/files.h"
#include "platform/status.h"

namespace wirlo {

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

Status Check_Folder(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return Errno_Status(errno);
  return S_ISDIR(st.st_mode) ? Status{} : Failure(Fault::Not_Regular, "not a folder");
}

bool Standard_Error_Is_Terminal() { return isatty(STDERR_FILENO); }

OutputFile::~OutputFile() { Close(); }

void OutputFile::Use_Standard_Output() {
  standard_output_ = true;
  handle_ = STDOUT_FILENO;
}

Status OutputFile::Open(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return Errno_Status(errno);
  path_ = path;
  handle_ = fd;
  return Status{};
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

Status OutputFile::Empty() {
  // Leaves the file position alone: after writing 10 bytes, a later Write would still start at
  // offset 10.
  if (ftruncate(static_cast<int>(handle_), 0) == 0) return Status{};
  return Errno_Status(errno);
}

Status OutputFile::Write(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    // A result of 0 sets no errno, so EIO ends a loop that might otherwise never finish.
    if (put <= 0) return Errno_Status(put < 0 ? errno : EIO);
    // A short write is continued: if 4 of 10 bytes went out, the next call sends 6 from offset 4.
    done += static_cast<size_t>(put);
  }
  return Status{};
}

Status OutputFile::Close() {
  if (standard_output_ || handle_ < 0) return Status{};
  int fd = static_cast<int>(handle_);
  // Forgotten before close, even if that fails, so a second Close or the destructor cannot close a
  // reused descriptor number.
  handle_ = -1;
  if (close(fd) == 0) return Status{};
  return Errno_Status(errno);
}

void OutputFile::Remove() {
  Close();
  if (!path_.empty()) unlink(path_.c_str());
}

}  // namespace wirlo

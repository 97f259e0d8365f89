// Finding and reading the photo file with POSIX calls.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "photo_viewer/photo_file.h"
#include "platform/ascii_fold.h"

namespace wirlo {

namespace {

// stat follows symbolic links and takes any kind of entry, so a directory or a fifo counts as
// existing too; Read_Photo_File turns those away later.
bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

int Find_Photo_File(const std::string& name, std::string& path) {
  if (name.empty()) return 1;
  if (Exists(name)) {
    path = name;
    return 0;
  }
  const size_t slash = name.rfind('/');
  // The slash stays on the directory: "sub/RIN5.GIF" splits into "sub/" and "RIN5.GIF", so
  // directory + best needs no separator. Without a slash, "." is only opened and path gets the
  // bare entry name.
  const std::string directory = slash == std::string::npos ? "." : name.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  if (base.empty()) return 1;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return 1;
  std::string best;
  while (struct dirent* entry = readdir(dir)) {
    if (Equal_Ignoring_Case(base, entry->d_name) && (best.empty() || best > entry->d_name)) {
      best = entry->d_name;
    }
  }
  closedir(dir);
  if (best.empty()) return 1;
  path = slash == std::string::npos ? best : directory + best;
  return 0;
}

int Read_Photo_File(const std::string& path, std::string& bytes, std::string& reason) {
  bytes.clear();
  // O_NONBLOCK so that a fifo of that name cannot hang the viewer.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = std::string("cannot read file (") + std::strerror(errno) + ")";
    return 1;
  }
  struct stat info;
  // Asked of the open descriptor, not the path, so type and size belong to the very file that is
  // read, whatever the name leads to by now.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    reason = "not a picture file";
    return 1;
  }
  if (info.st_size > Max_Photo_File_Bytes) {
    close(fd);
    reason = "file too large";
    return 1;
  }
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = read(fd, &bytes[done], bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The text is built before close, which may change errno.
      reason = std::string("cannot read file (") + std::strerror(errno) + ")";
      close(fd);
      bytes.clear();
      return 1;
    }
    if (n == 0) break;  // shrank while being read
    done += static_cast<size_t>(n);
  }
  close(fd);
  // Drops the zero bytes that the first resize left beyond the last byte read.
  bytes.resize(done);
  return 0;
}

}  // namespace wirlo

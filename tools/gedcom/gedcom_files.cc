/*
 * Finds names in one folder and reads the files behind them. Every name passes through Path_Of,
 * which settles upper and lower case, before it is opened or compared. Handles are plain file
 * descriptors, which the caller keeps until Close.
 */
#include "tools/gedcom/gedcom_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace wirlo {

FolderFiles::~FolderFiles() = default;

std::string FolderFiles::Path_Of(const std::string& name) const {
  // Refusing a slash keeps names from leading out of the folder.
  if (name.empty() || name.find('/') != std::string::npos) {
    errno = ENOENT;
    return std::string();
  }
  std::string exact = folder_ + "/" + name;
  struct stat st;
  if (stat(exact.c_str(), &st) == 0) return exact;
  // Reading the folder may change errno, so the reason the exact name failed is kept for the
  // caller.
  int saved = errno;
  DIR* dir = opendir(folder_.c_str());
  if (dir == nullptr) return std::string();
  std::string found;
  int matches = 0;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = folder_ + "/" + entry->d_name;
      ++matches;
    }
  }
  closedir(dir);
  // Two names that differ only in case: neither is the one DOS meant.
  if (matches != 1) {
    errno = saved;
    return std::string();
  }
  return found;
}

int FolderFiles::Open_Read(const std::string& name) {
  std::string path = Path_Of(name);
  if (path.empty()) return -1;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  // A directory can be opened for reading too, hence the check of the type. errno is set after
  // close, which may change it.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

int64_t FolderFiles::File_Length(int handle) {
  struct stat st;
  if (handle < 0 || fstat(handle, &st) != 0) return -1;
  return st.st_size;
}

// Gives fewer bytes only at the end of the file: 10 bytes asked at offset 95 of 100 return 5. The
// handle's own position is not moved.
int64_t FolderFiles::Read_At(int handle, uint32_t offset, void* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t got = pread(handle, static_cast<char*>(buffer) + done, count - done,
                        static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<int64_t>(done);
}

void FolderFiles::Close(int handle) {
  if (handle >= 0) close(handle);
}

bool FolderFiles::Exists(const std::string& name) {
  int fd = Open_Read(name);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool FolderFiles::Same_File(const std::string& a, const std::string& b) {
  std::string pa = Path_Of(a), pb = Path_Of(b);
  struct stat sa, sb;
  if (pa.empty() || pb.empty() || stat(pa.c_str(), &sa) != 0 || stat(pb.c_str(), &sb) != 0)
    return false;
  // Device and inode decide, so two hard links to one file count as the same.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::unique_ptr<TextFile> FolderFiles::Create_Text(const std::string&) { return nullptr; }

}  // namespace wirlo

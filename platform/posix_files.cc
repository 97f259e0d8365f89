#include "platform/posix_files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/ascii_fold.h"

namespace wirlo {

namespace {

bool Equal_Ignoring_Case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Ascii_Lower(a[i]) != Ascii_Lower(b[i])) return false;
  }
  return true;
}

// The directory part (with its slash) and the last part of a name.
std::pair<std::string, std::string> Split(const std::string& name) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {"", name};
  return {name.substr(0, slash + 1), name.substr(slash + 1)};
}

std::string Base_Name(const std::string& name) { return Split(name).second; }

// A to Z as a to z, the form names are compared in.
std::string Folded(std::string name) {
  for (char& c : name) c = Ascii_Lower(c);
  return name;
}

}  // namespace

std::string Find_Dos_Name(const std::string& name) {
  if (name.empty()) return "";
  struct stat st;
  if (lstat(name.c_str(), &st) == 0) return name;
  auto parts = Split(name);
  if (parts.second.empty()) return "";
  DIR* dir = opendir(parts.first.empty() ? "." : parts.first.c_str());
  if (dir == nullptr) return "";
  std::string found;
  int matches = 0;
  while (struct dirent* entry = readdir(dir)) {
    if (Equal_Ignoring_Case(entry->d_name, parts.second)) {
      found = entry->d_name;
      ++matches;
    }
  }
  closedir(dir);
  if (matches != 1) return "";
  return parts.first + found;
}

std::string PosixFileSystem::Find_Path(const std::string& name) {
  if (name.empty()) return "";
  auto parts = Split(name);
  if (parts.second.empty()) {
    struct stat st;
    return lstat(name.c_str(), &st) == 0 ? name : "";
  }
  std::string directory = parts.first.empty() ? "." : parts.first;
  struct stat ds;
  bool have_directory = stat(directory.c_str(), &ds) == 0;
  auto kept = listings_.find(directory);
  // A settled listing of an unchanged directory answers without another call:
  // a missing photo name costs one stat, as a failed open would.
  bool current = have_directory && kept != listings_.end() && kept->second.Settled &&
                 kept->second.Device == ds.st_dev && kept->second.Inode == ds.st_ino &&
                 kept->second.Changed_Sec == ds.st_ctim.tv_sec &&
                 kept->second.Changed_Nsec == ds.st_ctim.tv_nsec;
  if (!current) {
    struct stat st;
    if (lstat(name.c_str(), &st) == 0) return name;
    if (!have_directory) return "";
    if (listings_.size() > 16 && kept == listings_.end()) listings_.clear();
    Listing& listing = listings_[directory];
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) {
      listings_.erase(directory);
      return "";
    }
    listing.Names.clear();
    while (struct dirent* entry = readdir(dir))
      listing.Names[Folded(entry->d_name)].push_back(entry->d_name);
    closedir(dir);
    listing.Device = ds.st_dev;
    listing.Inode = ds.st_ino;
    listing.Changed_Sec = ds.st_ctim.tv_sec;
    listing.Changed_Nsec = ds.st_ctim.tv_nsec;
    // The change time moves in coarse steps: an entry made within the same
    // step would leave it unchanged. So a listing counts only once the
    // directory has been still for two seconds; until then it is read again.
    struct timespec now;
    listing.Settled =
        clock_gettime(CLOCK_REALTIME, &now) == 0 && now.tv_sec - ds.st_ctim.tv_sec >= 2;
    kept = listings_.find(directory);
  }
  auto same = kept->second.Names.find(Folded(parts.second));
  if (same == kept->second.Names.end()) return "";
  for (const std::string& entry : same->second)
    if (entry == parts.second) return name;  // the exact name first
  if (same->second.size() != 1) return "";
  return parts.first + same->second.front();
}

int PosixFileSystem::Open_Path(const std::string& path, int flags, mode_t mode) {
  if (Open_Hook) Open_Hook(path, flags);
  for (;;) {
    int fd = open(path.c_str(), flags, mode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

int PosixFileSystem::Open_Read(const std::string& name) { return Open_Found(name, true); }

int PosixFileSystem::Open_Found(const std::string& name, bool record) {
  // Read-only whatever the name: nothing here can change a database file.
  const int flags = O_RDONLY | O_CLOEXEC;
  auto cached = resolved_.find(name);
  if (cached != resolved_.end()) {
    int fd = Open_Path(cached->second.Path, flags);
    if (fd >= 0) {
      // Marked once, when first opened for reading: every record lookup
      // comes here, and one open, read and close is all it may cost.
      struct stat st;
      if (record && !cached->second.Recorded && fstat(fd, &st) == 0) {
        read_files_.insert({st.st_dev, st.st_ino});
        cached->second.Recorded = true;
      }
      return fd;
    }
    resolved_.erase(cached);  // renamed or removed since: look again
  }
  std::string path = Find_Path(name);
  if (path.empty()) return -1;
  int fd = Open_Path(path, flags);
  if (fd < 0) return -1;
  struct stat st;
  bool recorded = record && fstat(fd, &st) == 0;
  if (recorded) read_files_.insert({st.st_dev, st.st_ino});
  if (resolved_.size() > 64) resolved_.clear();
  resolved_[name] = Resolved{path, recorded};
  return fd;
}

int64_t PosixFileSystem::File_Length(int handle) {
  struct stat st;
  if (handle < 0 || fstat(handle, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

int64_t PosixFileSystem::Read_At(int handle, uint32_t offset, void* buffer, size_t count) {
  if (handle < 0) return -1;
  char* p = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < count) {
    ssize_t n = pread(handle, p + done, count - done, static_cast<off_t>(offset) + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;  // end of file
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

void PosixFileSystem::Close(int handle) {
  if (handle >= 0) close(handle);
}

bool PosixFileSystem::Exists(const std::string& name) {
  // Only a look: the log may still replace a file asked about here.
  int fd = Open_Found(name, false);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool PosixFileSystem::Same_File(const std::string& a, const std::string& b) {
  std::string pa = Find_Dos_Name(a), pb = Find_Dos_Name(b);
  if (pa.empty() || pb.empty()) return false;
  struct stat sa, sb;
  if (stat(pa.c_str(), &sa) != 0 || stat(pb.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool PosixFileSystem::Is_Protected(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;  // a new file
  if (read_files_.count({st.st_dev, st.st_ino})) return true;
  // A link may lead to a database file under another name.
  char real[4096];
  std::string target = path;
  if (realpath(path.c_str(), real) != nullptr) target = real;
  for (const std::string& name : Protected_Names) {
    if (Equal_Ignoring_Case(Base_Name(target), name) || Equal_Ignoring_Case(Base_Name(path), name))
      return true;
  }
  return false;
}

std::unique_ptr<TextFile> PosixFileSystem::Create_Text(const std::string& name) {
  // An existing file is found as the lookups find it, so the file a "replace
  // it?" question was about is the one emptied.
  std::string path = Find_Dos_Name(name);
  if (path.empty()) path = name;
  if (Is_Protected(path)) return nullptr;
  int fd = Open_Path(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::unique_ptr<TextFile>(new PosixTextFile(fd));
}

PosixTextFile::PosixTextFile(int fd) : fd_(fd) { buffer_.reserve(Text_Buffer_Size); }

PosixTextFile::~PosixTextFile() {
  Flush();
  close(fd_);
}

bool PosixTextFile::Append_Line(std::string_view line) {
  if (failed_) return false;
  buffer_.append(line.data(), line.size());
  buffer_.push_back('\n');
  if (buffer_.size() >= Text_Buffer_Size) return Flush();
  return true;
}

bool PosixTextFile::Flush() {
  if (failed_) return false;
  const char* p = buffer_.data();
  size_t left = buffer_.size();
  while (left > 0) {
    ssize_t n = write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      buffer_.clear();
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  buffer_.clear();
  return true;
}

}  // namespace wirlo

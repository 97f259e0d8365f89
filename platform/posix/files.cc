#include "platform/posix/files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/ascii_fold.h"

namespace wirlo {

namespace {

// The directory part (with its slash) and the last part of a name.
std::pair<std::string, std::string> Split(const std::string& name) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {"", name};
  return {name.substr(0, slash + 1), name.substr(slash + 1)};
}

std::string Base_Name(const std::string& name) { return Split(name).second; }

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
      listing.Names[Lower_Case(entry->d_name)].push_back(entry->d_name);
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
  auto same = kept->second.Names.find(Lower_Case(parts.second));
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

int PosixFileSystem::Open_Regular(const std::string& path, struct stat& st) {
  // Read-only whatever the name: nothing here can change a database file.
  // Non-blocking, so a FIFO or device answers at once; only a regular file
  // (or a link to one) is kept.
  int fd = Open_Path(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  // errno says why, for callers that report it.
  int reason = 0;
  if (fstat(fd, &st) != 0)
    reason = errno;
  else if (S_ISDIR(st.st_mode))
    reason = EISDIR;
  else if (!S_ISREG(st.st_mode))
    reason = EINVAL;
  if (reason != 0) {
    close(fd);
    errno = reason;
    return -1;
  }
  return fd;
}

int PosixFileSystem::Open_Found(const std::string& name, bool record) {
  struct stat st;
  auto cached = resolved_.find(name);
  if (cached != resolved_.end()) {
    int fd = Open_Regular(cached->second.Path, st);
    if (fd >= 0) {
      // Marked once, when first opened for reading.
      if (record && !cached->second.Recorded) {
        read_files_.insert({st.st_dev, st.st_ino});
        cached->second.Recorded = true;
      }
      return fd;
    }
    resolved_.erase(cached);  // renamed, removed or replaced since: look again
  }
  std::string path = Find_Path(name);
  if (path.empty()) return -1;
  int fd = Open_Regular(path, st);
  if (fd < 0) return -1;
  bool recorded = record;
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
  // A database name is refused even while no such file exists: the log
  // would be read as that database file from then on.
  for (const std::string& name : Protected_Names)
    if (Equal_Ignoring_Case(Base_Name(path), name)) return true;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    // A new file, unless a dangling link would create its target elsewhere.
    return lstat(path.c_str(), &st) == 0;
  }
  if (read_files_.count({st.st_dev, st.st_ino})) return true;
  // A link may lead to a database file under another name.
  char real[4096];
  if (realpath(path.c_str(), real) == nullptr) return false;
  for (const std::string& name : Protected_Names)
    if (Equal_Ignoring_Case(Base_Name(real), name)) return true;
  return false;
}

std::unique_ptr<TextFile> PosixFileSystem::Create_Text(const std::string& name) {
  // An existing file is found as the lookups find it, so the file a "replace
  // it?" question was about is the one emptied.
  std::string path = Find_Dos_Name(name);
  if (path.empty()) path = name;
  if (Is_Protected(path)) return nullptr;
  // Non-blocking, so a FIFO nobody reads is refused at once instead of
  // waiting for a reader; writes then block as usual.
  int fd = Open_Path(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return nullptr;
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<TextFile>(new PosixTextFile(fd));
}

namespace {

// The log being written, for the fatal-signal handlers: they write out its
// whole lines still buffered with nothing but write(2).
std::atomic<PosixTextFile*> g_open_text{nullptr};

// The signals whose handlers write the log out held off while a write and
// its bookkeeping are under way, so no bytes are written twice. The stop
// signals, which only note that they came, and job control stay free.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigfillset(&held);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH})
      sigdelset(&held, sig);
    sigprocmask(SIG_BLOCK, &held, &saved_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

 private:
  sigset_t saved_;
};

}  // namespace

PosixTextFile::PosixTextFile(int fd) : fd_(fd), buffer_(new char[Text_Buffer_Size]) {
  g_open_text.store(this);
}

PosixTextFile::~PosixTextFile() {
  Flush();
  PosixTextFile* self = this;
  g_open_text.compare_exchange_strong(self, nullptr);
  close(fd_);
}

bool PosixTextFile::Append_Line(std::string_view line) {
  if (failed_) return false;
  size_t filled = filled_.load();
  if (line.size() + 1 > Text_Buffer_Size - filled) {
    if (!Flush()) return false;
    filled = 0;
  }
  if (line.size() + 1 > Text_Buffer_Size) {
    // Longer than the whole buffer: written straight out.
    SignalsHeld held;
    return Write_Out(line.data(), line.size()) && Write_Out("\n", 1);
  }
  std::memcpy(buffer_.get() + filled, line.data(), line.size());
  buffer_[filled + line.size()] = '\n';
  // Counted only now, so a handler sees whole lines.
  filled_.store(filled + line.size() + 1);
  if (filled_.load() == Text_Buffer_Size) return Flush();
  return true;
}

bool PosixTextFile::Write_Out(const char* bytes, size_t length) {
  while (length > 0) {
    ssize_t n = write(fd_, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      filled_.store(0);
      written_.store(0);
      return false;
    }
    bytes += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

bool PosixTextFile::Flush() {
  if (failed_) return false;
  SignalsHeld held;
  size_t from = written_.load(), to = filled_.load();
  if (!Write_Out(buffer_.get() + from, to - from)) return false;
  filled_.store(0);
  written_.store(0);
  return true;
}

void PosixTextFile::Write_Out_From_Signal() {
  size_t from = written_.load(), to = filled_.load();
  while (from < to) {
    ssize_t n = write(fd_, buffer_.get() + from, to - from);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    from += static_cast<size_t>(n);
    written_.store(from);
  }
}

void Write_Out_Log_From_Signal() {
  PosixTextFile* log = g_open_text.load();
  if (log != nullptr) log->Write_Out_From_Signal();
}

}  // namespace wirlo

#include "platform/posix/files.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/dos_name.h"
#include "platform/log_file.h"
#include "platform/native_services.h"
#include "platform/protected_names.h"
#include "platform/status.h"

namespace wirlo {

namespace {

// Read-only whatever the name: nothing here can change a database file.
// Non-blocking, so a FIFO or device answers at once.
constexpr int Read_Flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

// The directory part (with its slash) and the last part of a name.
std::pair<std::string, std::string> Split(const std::string& name) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {"", name};
  return {name.substr(0, slash + 1), name.substr(slash + 1)};
}

// The change time of a status: POSIX names it st_ctim, macOS st_ctimespec.
struct timespec Change_Time(const struct stat& st) {
#if defined(__APPLE__)
  return st.st_ctimespec;
#else
  return st.st_ctim;
#endif
}

// open(2), again when a signal cut it short; 0, or the error number.
int Open_Path(const std::string& path, int flags, mode_t mode, int& fd) {
  for (;;) {
    fd = open(path.c_str(), flags, mode);
    if (fd >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

// Ok when fd is a regular file, st its status; else why it is none.
Status Check_Regular(int fd, struct stat& st) {
  if (fstat(fd, &st) != 0) return Errno_Status(errno);
  if (S_ISDIR(st.st_mode)) return Errno_Status(EISDIR);
  if (!S_ISREG(st.st_mode)) return Not_Regular_File();
  return Status{};
}

// fd kept when it is a regular file, st its status; else closed, and why.
Status Keep_If_Regular(int& fd, struct stat& st) {
  Status kind = Check_Regular(fd, st);
  if (!kind.Ok()) {
    close(fd);
    fd = -1;
  }
  return kind;
}

// The log's system side: write(2) and ftruncate(2), with the fatal
// signals, whose handlers write the log out, held off while a write and its
// bookkeeping are under way. The stop signals, which only note that they
// came, and job control stay free.
class PosixLogWriter : public LogWriter {
 public:
  explicit PosixLogWriter(int fd) : fd_(fd) {}
  ~PosixLogWriter() override { close(fd_); }

  size_t Write_Some(const char* bytes, size_t length) override {
    for (;;) {
      ssize_t n = write(fd_, bytes, length);
      if (n < 0 && errno == EINTR) continue;
      return n > 0 ? static_cast<size_t>(n) : 0;
    }
  }
  void Cut_To(uint64_t length) override {
    while (ftruncate(fd_, static_cast<off_t>(length)) != 0 && errno == EINTR) {
    }
  }
  void Hold_Crash_Write_Out() override {
    sigset_t held;
    sigfillset(&held);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH})
      sigdelset(&held, sig);
    sigprocmask(SIG_BLOCK, &held, &saved_);
  }
  void Release_Crash_Write_Out() override { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

 private:
  int fd_;
  sigset_t saved_;
};

}  // namespace

FileIdentity Identity_Of(const struct stat& st) {
  FileIdentity id;
  id.Volume = static_cast<uint64_t>(st.st_dev);
  id.Index = static_cast<uint64_t>(st.st_ino);
  return id;
}

std::string Find_Dos_Name(const std::string& name) {
  if (name.empty()) return "";
  struct stat st;
  if (lstat(name.c_str(), &st) == 0) return name;
  auto parts = Split(name);
  if (parts.second.empty()) return "";
  std::vector<std::string> entries;
  if (!List_Folder(parts.first.empty() ? "." : parts.first, entries).Ok()) return "";
  DosNameMatch match(parts.second);
  for (const std::string& entry : entries) match.Offer(entry);
  std::string found = match.Found();
  return found.empty() ? "" : parts.first + found;
}

Status Open_Regular_File(const std::string& path, int& fd, struct stat& st) {
  if (int error = Open_Path(path, Read_Flags, 0, fd)) return Errno_Status(error);
  return Keep_If_Regular(fd, st);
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
  struct timespec changed = have_directory ? Change_Time(ds) : timespec{};
  bool current = have_directory && kept != listings_.end() && kept->second.Settled &&
                 kept->second.Device == ds.st_dev && kept->second.Inode == ds.st_ino &&
                 kept->second.Changed_Sec == changed.tv_sec &&
                 kept->second.Changed_Nsec == changed.tv_nsec;
  if (!current) {
    struct stat st;
    if (lstat(name.c_str(), &st) == 0) return name;
    if (!have_directory) return "";
    if (listings_.size() > 16 && kept == listings_.end()) listings_.clear();
    std::vector<std::string> entries;
    if (!List_Folder(directory, entries).Ok()) {
      listings_.erase(directory);
      return "";
    }
    Listing& listing = listings_[directory];
    listing.Names.Clear();
    for (std::string& entry : entries) listing.Names.Add(std::move(entry));
    listing.Device = ds.st_dev;
    listing.Inode = ds.st_ino;
    listing.Changed_Sec = changed.tv_sec;
    listing.Changed_Nsec = changed.tv_nsec;
    // The change time moves in coarse steps: an entry made within the same
    // step would leave it unchanged. So a listing counts only once the
    // directory has been still for two seconds; until then it is read again.
    struct timespec now;
    listing.Settled = clock_gettime(CLOCK_REALTIME, &now) == 0 && now.tv_sec - changed.tv_sec >= 2;
    kept = listings_.find(directory);
  }
  std::string found = kept->second.Names.Find(parts.second);
  return found.empty() ? "" : parts.first + found;
}

Status PosixFileSystem::Open_Checked(const std::string& path, int& fd, struct stat& st,
                                     bool& link) {
  int error = ELOOP;
  if (!link) {
    // Linux and macOS refuse a link in the last part with ELOOP, FreeBSD
    // with EMLINK: that one is opened through.
    if (Open_Hook) Open_Hook(path, Read_Flags | O_NOFOLLOW);
    error = Open_Path(path, Read_Flags | O_NOFOLLOW, 0, fd);
    link = error == ELOOP || error == EMLINK;
  }
  if (link) {
    if (Open_Hook) Open_Hook(path, Read_Flags);
    error = Open_Path(path, Read_Flags, 0, fd);
  }
  if (error != 0) return Errno_Status(error);
  return Keep_If_Regular(fd, st);
}

void PosixFileSystem::Note_Open(int fd, const std::string& name, bool record) {
  if (static_cast<size_t>(fd) >= opened_.size()) opened_.resize(fd + 1);
  Opened& o = opened_[fd];
  o.Open = true;
  o.Record = record;
  o.Name.assign(name);
}

void PosixFileSystem::Forget(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= opened_.size() || !opened_[handle].Open) return;
  resolved_.erase(opened_[handle].Name);
}

Status PosixFileSystem::Open_Read(const std::string& name, int& handle) {
  return Open_Found(name, true, false, handle);
}

Status PosixFileSystem::Open_Found(const std::string& name, bool record, bool look, int& fd) {
  fd = -1;
  struct stat st;
  auto cached = resolved_.find(name);
  if (cached != resolved_.end()) {
    Resolved& found = cached->second;
    if (found.Checked && !look && (found.Recorded || !record)) {
      // Checked before and no link: what else the name can lead to now
      // shows in the read (see Read_At), so no fstat is made.
      if (Open_Hook) Open_Hook(found.Path, Read_Flags | O_NOFOLLOW);
      if (Open_Path(found.Path, Read_Flags | O_NOFOLLOW, 0, fd) == 0) {
        Note_Open(fd, name, record);
        return Status{};
      }
    } else if (Open_Checked(found.Path, fd, st, found.Link).Ok()) {
      // Marked once, when first opened for reading.
      if (record && !found.Recorded) {
        read_files_.insert(Identity_Of(st));
        found.Recorded = true;
      }
      found.Checked = !found.Link;
      Note_Open(fd, name, record);
      return Status{};
    }
    resolved_.erase(cached);  // renamed, removed or replaced since: look again
  }
  std::string path = Find_Path(name);
  if (path.empty()) return Errno_Status(ENOENT);
  bool link = false;
  Status opened = Open_Checked(path, fd, st, link);
  if (!opened.Ok()) return opened;
  if (record) read_files_.insert(Identity_Of(st));
  if (resolved_.size() > 64) resolved_.clear();
  resolved_[name] = Resolved{path, record, !link, link};
  Note_Open(fd, name, record);
  return opened;
}

Status PosixFileSystem::File_Length(int handle, int64_t& length) {
  length = -1;
  struct stat st;
  Status kind = Check_Regular(handle, st);
  if (!kind.Ok()) {
    Forget(handle);
    return kind;
  }
  length = static_cast<int64_t>(st.st_size);
  return Status{};
}

Status PosixFileSystem::Read_At(int handle, uint32_t offset, void* buffer, size_t count,
                                size_t& got) {
  char* p = static_cast<char*>(buffer);
  got = 0;
  Status read;
  while (got < count) {
    ssize_t n = pread(handle, p + got, count - got, static_cast<off_t>(offset) + got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read = Errno_Status(errno);
      break;
    }
    if (n == 0) break;  // end of file
    got += static_cast<size_t>(n);
  }
  if (read.Ok() && got == count) return read;
  // A FIFO (ESPIPE), a directory (EISDIR) or a file replaced or cut short
  // since it was checked: the name may lead elsewhere now, so the file is
  // checked again, and a name that leads to no regular file any more is
  // looked up afresh next time.
  struct stat st;
  Status kind = Check_Regular(handle, st);
  if (!kind.Ok()) {
    Forget(handle);
    got = 0;
    return kind;
  }
  if (static_cast<size_t>(handle) < opened_.size() && opened_[handle].Record)
    read_files_.insert(Identity_Of(st));
  return read;
}

void PosixFileSystem::Close(int handle) {
  if (handle < 0) return;
  if (static_cast<size_t>(handle) < opened_.size()) opened_[handle].Open = false;
  close(handle);
}

bool PosixFileSystem::Exists(const std::string& name) {
  // Only a look: the log may still replace a file asked about here. No read
  // follows, so the file is checked with fstat whatever is known of it.
  int fd;
  if (!Open_Found(name, false, true, fd).Ok()) return false;
  Close(fd);
  return true;
}

bool PosixFileSystem::Same_File(const std::string& a, const std::string& b) {
  std::string pa = Find_Dos_Name(a), pb = Find_Dos_Name(b);
  if (pa.empty() || pb.empty()) return false;
  struct stat sa, sb;
  if (stat(pa.c_str(), &sa) != 0 || stat(pb.c_str(), &sb) != 0) return false;
  return Identity_Of(sa) == Identity_Of(sb);
}

bool PosixFileSystem::Is_Protected(const std::string& path) {
  // A database name is refused even while no such file exists: the log
  // would be read as that database file from then on.
  if (Protected_Name_Of(path, Protected_Names)) return true;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    // A new file, unless a dangling link would create its target elsewhere.
    return lstat(path.c_str(), &st) == 0;
  }
  FileIdentity id = Identity_Of(st);
  if (read_files_.count(id)) return true;
  // A file read through a name since replaced by another, unchecked: the
  // names read lead there now.
  for (const auto& found : resolved_) {
    struct stat now;
    if (found.second.Recorded && stat(found.second.Path.c_str(), &now) == 0 &&
        Identity_Of(now) == id)
      return true;
  }
  // A link may lead to a database file under another name.
  char real[4096];
  if (realpath(path.c_str(), real) == nullptr) return false;
  return Protected_Name_Of(real, Protected_Names) != nullptr;
}

Status PosixFileSystem::Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) {
  file.reset();
  // An existing file is found as the lookups find it, so the file a "replace
  // it?" question was about is the one emptied.
  std::string path = Find_Dos_Name(name);
  if (path.empty()) path = name;
  if (Is_Protected(path)) return Errno_Status(EACCES);
  // Non-blocking, so a FIFO nobody reads is refused at once instead of
  // waiting for a reader; writes then block as usual.
  constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK;
  if (Open_Hook) Open_Hook(path, Flags);
  int fd;
  if (int error = Open_Path(path, Flags, 0644, fd)) return Errno_Status(error);
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    Status failed = Errno_Status(errno);
    close(fd);
    return failed;
  }
  file.reset(new LogFile(std::unique_ptr<LogWriter>(new PosixLogWriter(fd))));
  return Status{};
}

}  // namespace wirlo

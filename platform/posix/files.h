// The file seam over POSIX calls. Files are found by their DOS names (the
// exact name, else the one entry of the directory equal ignoring ASCII case),
// opened O_RDONLY, read with pread; the log is the one file ever written.
#ifndef WIRLO_PLATFORM_POSIX_FILES_H_
#define WIRLO_PLATFORM_POSIX_FILES_H_

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace wirlo {

// The path a DOS name leads to: the name itself when it exists, else the one
// entry of its directory (the current directory for a bare name) whose name
// equals its last part ignoring ASCII case; "" when none or several match.
std::string Find_Dos_Name(const std::string& name);

class PosixFileSystem : public FileSystem {
 public:
  // Names that are never created or emptied (the database files), matched
  // ignoring case on their last part, whatever directory or link leads there.
  std::vector<std::string> Protected_Names;
  // Called with the path and flags of every open(), for tests.
  std::function<void(const std::string& path, int flags)> Open_Hook;

  int Open_Read(const std::string& name) override;
  int64_t File_Length(int handle) override;
  int64_t Read_At(int handle, uint32_t offset, void* buffer, size_t count) override;
  void Close(int handle) override;
  bool Exists(const std::string& name) override;
  bool Same_File(const std::string& a, const std::string& b) override;
  // Refuses (null) a name that leads to a protected file or to a file this
  // file system has opened for reading.
  std::unique_ptr<TextFile> Create_Text(const std::string& name) override;

  // Opens the path for reading, -1 unless it is a regular file (errno
  // EISDIR for a directory, EINVAL for a FIFO, device or socket); st is its
  // status. The caller closes the descriptor.
  int Open_Regular(const std::string& path, struct stat& st);

 private:
  // Open_Read; record adds the file to those Create_Text never replaces.
  int Open_Found(const std::string& name, bool record);
  int Open_Path(const std::string& path, int flags, mode_t mode = 0);
  bool Is_Protected(const std::string& path);

  // Find_Dos_Name, keeping the names of a directory while it stays
  // unchanged: the photo listing looks for two missing names per record, and
  // reading the directory for each costs a hundred times the failed open.
  std::string Find_Path(const std::string& name);

  struct Resolved {
    std::string Path;
    bool Recorded = false;  // in read_files_ already
  };
  // DOS name -> path found for it, so a repeated lookup is one open().
  std::map<std::string, Resolved> resolved_;

  // The entries of a directory as read when its change time was Changed.
  struct Listing {
    dev_t Device = 0;
    ino_t Inode = 0;
    int64_t Changed_Sec = 0, Changed_Nsec = 0;
    bool Settled = false;  // read well after that change, so still valid
    // Entry names by their A-Z folded form.
    std::unordered_map<std::string, std::vector<std::string>> Names;
  };
  std::map<std::string, Listing> listings_;  // by directory path
  // Device and inode of every file opened for reading.
  std::set<std::pair<dev_t, ino_t>> read_files_;
};

// Size of the log's write buffer.
constexpr size_t Text_Buffer_Size = 64 * 1024;

// A text file written through a buffer: lines of code page 437 bytes, each
// followed by LF. A failed write fails every later call; the destructor
// flushes and closes. The one made last can be written out from a signal
// handler (Write_Out_Log_From_Signal).
class PosixTextFile : public TextFile {
 public:
  explicit PosixTextFile(int fd);
  ~PosixTextFile() override;
  PosixTextFile(const PosixTextFile&) = delete;
  PosixTextFile& operator=(const PosixTextFile&) = delete;

  bool Append_Line(std::string_view line) override;
  bool Flush() override;
  // The whole lines still buffered, written with nothing but write(2).
  void Write_Out_From_Signal();

 private:
  bool Write_Out(const char* bytes, size_t length);

  int fd_;
  bool failed_ = false;
  std::unique_ptr<char[]> buffer_;
  // Bytes of whole lines in the buffer, and how many of them are written.
  std::atomic<size_t> filled_{0}, written_{0};
};

// Writes out the buffered lines of the log being written, if any, from a
// handler of a fatal signal: async-signal-safe, no allocation.
void Write_Out_Log_From_Signal();

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_FILES_H_

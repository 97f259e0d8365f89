// The file seam over POSIX calls. Files are found by their DOS names (the
// exact name, else the one entry of the directory equal ignoring ASCII case),
// opened O_RDONLY, read with pread; the log is the one file ever written.
#ifndef WIRLO_PLATFORM_POSIX_FILES_H_
#define WIRLO_PLATFORM_POSIX_FILES_H_

#include <sys/types.h>

#include <functional>
#include <map>
#include <set>
#include <string>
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

 private:
  // Open_Read; record adds the file to those Create_Text never replaces.
  int Open_Found(const std::string& name, bool record);
  int Open_Path(const std::string& path, int flags, mode_t mode = 0);
  bool Is_Protected(const std::string& path);

  // DOS name -> path found for it, so a repeated lookup is one open().
  std::map<std::string, std::string> resolved_;
  // Device and inode of every file opened for reading.
  std::set<std::pair<dev_t, ino_t>> read_files_;
};

// Size of the log's write buffer.
constexpr size_t Text_Buffer_Size = 64 * 1024;

// A text file written through a buffer: lines of code page 437 bytes, each
// followed by LF. A failed write fails every later call; the destructor
// flushes and closes.
class PosixTextFile : public TextFile {
 public:
  explicit PosixTextFile(int fd);
  ~PosixTextFile() override;
  PosixTextFile(const PosixTextFile&) = delete;
  PosixTextFile& operator=(const PosixTextFile&) = delete;

  bool Append_Line(std::string_view line) override;
  bool Flush() override;

 private:
  int fd_;
  bool failed_ = false;
  std::string buffer_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_FILES_H_

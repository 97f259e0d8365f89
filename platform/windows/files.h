// The file seam over the Windows API. Files are opened read-only with
// CreateFileW, sharing read, write and delete so that another program may
// hold them open; names are the typed UTF-8 as UTF-16, and Windows itself
// finds them ignoring case. Only regular files open. The log is the one
// file ever written, and never over a database file or a file read here.
#ifndef WIRLO_PLATFORM_WINDOWS_FILES_H_
#define WIRLO_PLATFORM_WINDOWS_FILES_H_

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace wirlo {

// The volume and file index of an open file: equal for two names of the
// same file.
using WindowsFileId = std::pair<uint64_t, uint64_t>;

class WindowsFileSystem : public FileSystem {
 public:
  WindowsFileSystem() = default;
  ~WindowsFileSystem() override;  // closes what is left open
  WindowsFileSystem(const WindowsFileSystem&) = delete;
  WindowsFileSystem& operator=(const WindowsFileSystem&) = delete;

  // Names that are never created or emptied (the database files), matched
  // ignoring case on their last part, whatever path leads there.
  std::vector<std::string> Protected_Names;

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
  int Open_Found(const std::string& name, bool record);
  bool Is_Protected(const std::string& name, void* handle);

  std::vector<void*> handles_;  // by handle number; null when free
  std::set<WindowsFileId> read_files_;
};

// Opens an existing regular file for reading, as Open_Read does; null
// (not INVALID_HANDLE_VALUE) when it cannot be opened.
void* Open_Regular_File(const std::string& name);
// Writes out the whole lines the log still holds in its buffer; called once
// as a crash ends the program.
void Write_Log_After_Crash();
// The identity of an open file; false when it cannot be told.
bool Windows_File_Id(void* handle, WindowsFileId& id);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_FILES_H_

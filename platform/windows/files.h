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
#include <vector>

#include "platform/file_identity.h"
#include "platform/files.h"

namespace wirlo {

class WindowsFileSystem : public FileSystem {
 public:
  WindowsFileSystem() = default;
  ~WindowsFileSystem() override;  // closes what is left open
  WindowsFileSystem(const WindowsFileSystem&) = delete;
  WindowsFileSystem& operator=(const WindowsFileSystem&) = delete;

  // Names that are never created or emptied (the database files), matched
  // ignoring case on their last part, whatever path leads there.
  std::vector<std::string> Protected_Names;

  Status Open_Read(const std::string& name, int& handle) override;
  Status File_Length(int handle, int64_t& length) override;
  Status Read_At(int handle, uint32_t offset, void* buffer, size_t count, size_t& got) override;
  void Close(int handle) override;
  bool Exists(const std::string& name) override;
  bool Same_File(const std::string& a, const std::string& b) override;
  // Refuses (Permission) a name that leads to a protected file or to a file
  // this file system has opened for reading.
  Status Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) override;

 private:
  Status Open_Found(const std::string& name, bool record, int& handle);
  bool Is_Protected(const std::string& name, void* handle);
  void* Handle_Of(int handle) const;

  std::vector<void*> handles_;  // by handle number; null when free
  std::set<FileIdentity> read_files_;
};

// True for an open regular file on a disk (a HANDLE): no console, pipe,
// device or folder.
bool Is_Regular_Handle(void* handle);
// Opens an existing regular file for reading, as Open_Read does, setting
// handle (a HANDLE); a folder is Not_Regular ("Is a directory").
Status Open_Regular_File(const std::string& name, void*& handle);
// The identity of an open file on a disk; false for a console, pipe or
// device, or when it cannot be told.
bool Identity_Of_Handle(void* handle, FileIdentity& id);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_FILES_H_

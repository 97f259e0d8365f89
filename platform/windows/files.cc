#include "platform/windows/files.h"

#include <windows.h>

#include <cerrno>

#include "platform/log_file.h"
#include "platform/protected_names.h"
#include "platform/windows/system_error.h"
#include "platform/windows/wide_string.h"

namespace wirlo {

namespace {

// The path an open file has on its volume, or "" when it cannot be told.
std::string Final_Path(HANDLE handle) {
  wchar_t path[1024];
  DWORD n = GetFinalPathNameByHandleW(handle, path, 1024, FILE_NAME_NORMALIZED);
  if (n == 0 || n >= 1024) return "";
  return Narrow(path, n);
}

// The log's system side: WriteFile, at most a gigabyte a call, and
// SetEndOfFile. A disk file's write is whole or fails (ERROR_DISK_FULL and
// the like). A crash filter runs only as the program ends, so nothing
// needs holding off.
class WindowsLogWriter : public LogWriter {
 public:
  explicit WindowsLogWriter(HANDLE handle) : handle_(handle) {}
  ~WindowsLogWriter() override { CloseHandle(handle_); }

  size_t Write_Some(const char* bytes, size_t length) override {
    size_t done = 0;
    while (done < length) {
      size_t left = length - done;
      DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
      DWORD written = 0;
      if (!WriteFile(handle_, bytes + done, chunk, &written, nullptr)) break;
      done += written;
      if (written < chunk) break;
    }
    return done;
  }
  void Cut_To(uint64_t length) override {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(length);
    if (SetFilePointerEx(handle_, at, nullptr, FILE_BEGIN)) SetEndOfFile(handle_);
  }

 private:
  HANDLE handle_;
};

}  // namespace

bool Is_Regular_Handle(void* handle) {
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

Status Open_Regular_File(const std::string& name, void*& handle) {
  handle = nullptr;
  std::wstring path = Wide(name);
  if (path.empty()) return Errno_Status(ENOENT);
  // Read-only whatever the name: nothing here can change a database file.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    Status failed = Last_Error_Status();
    // A folder does not open without backup semantics: it is refused as
    // no file, not for want of access.
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      return Errno_Status(EISDIR);
    return failed;
  }
  // A device (CON, NUL, a pipe) is no file.
  if (!Is_Regular_Handle(h)) {
    CloseHandle(h);
    return Not_Regular_File();
  }
  handle = h;
  return Status{};
}

bool Identity_Of_Handle(void* handle, FileIdentity& id) {
  HANDLE h = static_cast<HANDLE>(handle);
  if (h == INVALID_HANDLE_VALUE || h == nullptr || GetFileType(h) != FILE_TYPE_DISK) return false;
  // The 64-bit volume serial and the 128-bit file index where the file
  // system gives them (unique on ReFS too), else the older pair. A file
  // system gives them for all its files or for none: two names on one
  // volume are always told apart by the same call.
  FILE_ID_INFO full;
  if (GetFileInformationByHandleEx(h, FileIdInfo, &full, sizeof full)) {
    static_assert(sizeof full.FileId.Identifier == 16, "a 128-bit file index");
    id = FileIdentity{};
    id.Volume = full.VolumeSerialNumber;
    for (int i = 0; i < 8; ++i) {
      id.Index |= uint64_t{full.FileId.Identifier[i]} << (8 * i);
      id.Index_High |= uint64_t{full.FileId.Identifier[8 + i]} << (8 * i);
    }
    return true;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(h, &info)) return false;
  id = FileIdentity{};
  id.Volume = info.dwVolumeSerialNumber;
  id.Index = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  return true;
}

WindowsFileSystem::~WindowsFileSystem() {
  for (void* h : handles_)
    if (h != nullptr) CloseHandle(static_cast<HANDLE>(h));
}

void* WindowsFileSystem::Handle_Of(int handle) const {
  if (handle < 0 || static_cast<size_t>(handle) >= handles_.size()) return nullptr;
  return handles_[handle];
}

Status WindowsFileSystem::Open_Read(const std::string& name, int& handle) {
  return Open_Found(name, true, handle);
}

Status WindowsFileSystem::Open_Found(const std::string& name, bool record, int& handle) {
  handle = -1;
  void* h;
  Status opened = Open_Regular_File(name, h);
  if (!opened.Ok()) return opened;
  FileIdentity id;
  if (record && Identity_Of_Handle(h, id)) read_files_.insert(id);
  for (size_t i = 0; i < handles_.size(); ++i) {
    if (handles_[i] == nullptr) {
      handles_[i] = h;
      handle = static_cast<int>(i);
      return opened;
    }
  }
  handles_.push_back(h);
  handle = static_cast<int>(handles_.size() - 1);
  return opened;
}

Status WindowsFileSystem::File_Length(int handle, int64_t& length) {
  length = -1;
  void* h = Handle_Of(handle);
  if (h == nullptr) return Windows_Error_Status(ERROR_INVALID_HANDLE);
  LARGE_INTEGER size;
  if (!GetFileSizeEx(static_cast<HANDLE>(h), &size)) return Last_Error_Status();
  length = size.QuadPart;
  return Status{};
}

Status WindowsFileSystem::Read_At(int handle, uint32_t offset, void* buffer, size_t count,
                                  size_t& got) {
  got = 0;
  void* h = Handle_Of(handle);
  if (h == nullptr) return Windows_Error_Status(ERROR_INVALID_HANDLE);
  char* p = static_cast<char*>(buffer);
  while (got < count) {
    uint64_t at = uint64_t{offset} + got;
    OVERLAPPED where = {};
    where.Offset = static_cast<DWORD>(at);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    size_t left = count - got;
    DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD read = 0;
    if (!ReadFile(static_cast<HANDLE>(h), p + got, chunk, &read, &where)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return Last_Error_Status();
    }
    if (read == 0) break;  // end of file
    got += read;
  }
  return Status{};
}

void WindowsFileSystem::Close(int handle) {
  void* h = Handle_Of(handle);
  if (h == nullptr) return;
  CloseHandle(static_cast<HANDLE>(h));
  handles_[handle] = nullptr;
}

bool WindowsFileSystem::Exists(const std::string& name) {
  // Only a look: the log may still replace a file asked about here.
  void* h;
  if (!Open_Regular_File(name, h).Ok()) return false;
  CloseHandle(static_cast<HANDLE>(h));
  return true;
}

bool WindowsFileSystem::Same_File(const std::string& a, const std::string& b) {
  void* ha;
  void* hb;
  bool opened_a = Open_Regular_File(a, ha).Ok();
  bool opened_b = Open_Regular_File(b, hb).Ok();
  FileIdentity ia, ib;
  bool same =
      opened_a && opened_b && Identity_Of_Handle(ha, ia) && Identity_Of_Handle(hb, ib) && ia == ib;
  if (opened_a) CloseHandle(static_cast<HANDLE>(ha));
  if (opened_b) CloseHandle(static_cast<HANDLE>(hb));
  return same;
}

bool WindowsFileSystem::Is_Protected(const std::string& name, void* handle) {
  if (Protected_Name_Of(name, Protected_Names)) return true;
  if (handle == nullptr) return false;
  FileIdentity id;
  if (Identity_Of_Handle(handle, id) && read_files_.count(id)) return true;
  // A link may lead to a database file under another name.
  std::string target = Final_Path(static_cast<HANDLE>(handle));
  return !target.empty() && Protected_Name_Of(target, Protected_Names);
}

Status WindowsFileSystem::Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) {
  file.reset();
  std::wstring path = Wide(name);
  if (path.empty()) return Errno_Status(ENOENT);
  if (Is_Protected(name, nullptr)) return Errno_Status(EACCES);
  // Opened without emptying it, so that the file it turns out to be is
  // checked first: only a regular file that is no database file is emptied.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Last_Error_Status();
  bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  bool regular = Is_Regular_Handle(h);
  Status refused;
  if (!regular)
    refused = Not_Regular_File();
  else if (existed && Is_Protected(name, h))
    refused = Errno_Status(EACCES);
  else if (!SetEndOfFile(h))
    refused = Last_Error_Status();
  if (!refused.Ok()) {
    CloseHandle(h);
    if (!existed && regular) DeleteFileW(path.c_str());
    return refused;
  }
  file.reset(new LogFile(std::unique_ptr<LogWriter>(new WindowsLogWriter(h))));
  return Status{};
}

}  // namespace wirlo

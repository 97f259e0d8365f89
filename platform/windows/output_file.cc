/*
 * Writes output to standard output or to a file opened by path, and tells what a path or handle
 * leads to. Open keeps an existing file's content, so a caller can look at Identity and Is_Regular
 * before calling Empty and then Write. Close reports a failed close but leaves standard output
 * open, and Remove deletes the file by the path Open stored.
 */
#include "platform/output_file.h"

#include <windows.h>

#include "platform/windows/console_output.h"
#include "platform/windows/files.h"
#include "platform/windows/system_error.h"
#include "platform/windows/wide_string.h"

namespace wirlo {

namespace {

HANDLE Handle_Of(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

bool Identity_Of_Path(const std::string& path, FileIdentity& id) {
  std::wstring wide = Wide(path);
  if (wide.empty()) return false;
  // Backup semantics opens a folder too; no access is asked for.
  HANDLE h = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool known = Identity_Of_Handle(h, id);
  CloseHandle(h);
  return known;
}

bool Identity_Of_Standard_Output(FileIdentity& id) {
  // False when output goes to a console or pipe; only a disk file has an identity here.
  return Identity_Of_Handle(GetStdHandle(STD_OUTPUT_HANDLE), id);
}

Status Check_Folder(const std::string& path) {
  std::wstring wide = Wide(path);
  DWORD attributes = wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Last_Error_Status();
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? Status{}
                                                 : Failure(Fault::Not_Regular, "not a folder");
}

bool Standard_Error_Is_Terminal() { return Is_Console(GetStdHandle(STD_ERROR_HANDLE)); }

// The status is lost here, so a caller that wants to know of a failed close must call Close
// itself.
OutputFile::~OutputFile() { Close(); }

void OutputFile::Use_Standard_Output() {
  standard_output_ = true;
  handle_ = reinterpret_cast<intptr_t>(GetStdHandle(STD_OUTPUT_HANDLE));
}

Status OutputFile::Open(const std::string& path) {
  std::wstring wide = Wide(path);
  if (wide.empty()) return Windows_Error_Status(ERROR_INVALID_NAME);
  HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Last_Error_Status();
  // Stored only after the open succeeds, so a failed Open gives Remove no new name to delete.
  path_ = path;
  handle_ = reinterpret_cast<intptr_t>(h);
  return Status{};
}

bool OutputFile::Identity(FileIdentity& id) const {
  return Identity_Of_Handle(Handle_Of(handle_), id);
}

bool OutputFile::Is_Regular() const {
  HANDLE h = Handle_Of(handle_);
  // A closed file's handle_ is -1, the same value as INVALID_HANDLE_VALUE.
  return h != INVALID_HANDLE_VALUE && Is_Regular_Handle(h);
}

Status OutputFile::Empty() {
  LARGE_INTEGER start = {};
  HANDLE h = Handle_Of(handle_);
  // SetEndOfFile cuts at the current position, so the pointer must go to the start first.
  if (SetFilePointerEx(h, start, nullptr, FILE_BEGIN) && SetEndOfFile(h)) return Status{};
  return Last_Error_Status();
}

Status OutputFile::Write(const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // WriteFile takes a 32-bit count, and a bare cast would turn 4 GiB into 0. With the cap, 2.5
    // GiB goes as 1, 1 and 0.5 GiB if each call writes its whole chunk.
    DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(Handle_Of(handle_), p, chunk, &written, nullptr) || written == 0)
      return Last_Error_Status();
    p += written;
    left -= written;
  }
  return Status{};
}

Status OutputFile::Close() {
  if (standard_output_ || handle_ == -1) return Status{};
  HANDLE h = Handle_Of(handle_);
  // Cleared before the result is known, so a later Close, such as the destructor's, cannot close
  // the handle twice.
  handle_ = -1;
  if (CloseHandle(h)) return Status{};
  return Last_Error_Status();
}

void OutputFile::Remove() {
  // Open does not share deletion, so the file cannot be deleted while this handle is open.
  Close();
  if (!path_.empty()) DeleteFileW(Wide(path_).c_str());
}

}  // namespace wirlo

#include "platform/output_file.h"

#include <windows.h>

#include "platform/wide_text.h"

namespace wirlo {

namespace {

std::wstring Wide(const std::string& text) {
  std::u16string wide = Utf8_To_Utf16(text);
  return std::wstring(wide.begin(), wide.end());
}

// Why the last call failed, as Windows words it.
std::string Last_Error_Text() {
  DWORD error = GetLastError();
  wchar_t text[256];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           error, 0, text, 256, nullptr);
  while (n > 0 && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L'.')) --n;
  if (n == 0) return "error " + std::to_string(error);
  return Utf16_To_Utf8(std::u16string(text, text + n));
}

bool Identity_Of_Handle(HANDLE h, FileIdentity& id) {
  BY_HANDLE_FILE_INFORMATION info;
  if (h == INVALID_HANDLE_VALUE || h == nullptr || GetFileType(h) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(h, &info))
    return false;
  id.Volume = info.dwVolumeSerialNumber;
  id.Index = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  return true;
}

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
  return Identity_Of_Handle(GetStdHandle(STD_OUTPUT_HANDLE), id);
}

std::string Folder_Problem(const std::string& path) {
  std::wstring wide = Wide(path);
  DWORD attributes = wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Last_Error_Text();
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? "" : "not a folder";
}

bool Standard_Error_Is_Terminal() {
  DWORD mode;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

OutputFile::~OutputFile() {
  std::string ignored;
  Close(ignored);
}

void OutputFile::Use_Standard_Output() {
  standard_output_ = true;
  handle_ = reinterpret_cast<intptr_t>(GetStdHandle(STD_OUTPUT_HANDLE));
}

bool OutputFile::Open(const std::string& path, std::string& reason) {
  std::wstring wide = Wide(path);
  HANDLE h = wide.empty() ? INVALID_HANDLE_VALUE
                          : CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    reason = wide.empty() ? "invalid name" : Last_Error_Text();
    return false;
  }
  path_ = path;
  handle_ = reinterpret_cast<intptr_t>(h);
  return true;
}

bool OutputFile::Identity(FileIdentity& id) const {
  return Identity_Of_Handle(Handle_Of(handle_), id);
}

bool OutputFile::Is_Regular() const {
  BY_HANDLE_FILE_INFORMATION info;
  HANDLE h = Handle_Of(handle_);
  return h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_DISK &&
         GetFileInformationByHandle(h, &info) &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool OutputFile::Empty(std::string& reason) {
  LARGE_INTEGER start = {};
  HANDLE h = Handle_Of(handle_);
  if (SetFilePointerEx(h, start, nullptr, FILE_BEGIN) && SetEndOfFile(h)) return true;
  reason = Last_Error_Text();
  return false;
}

bool OutputFile::Write(const std::string& bytes, std::string& reason) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(Handle_Of(handle_), p, chunk, &written, nullptr) || written == 0) {
      reason = Last_Error_Text();
      return false;
    }
    p += written;
    left -= written;
  }
  return true;
}

bool OutputFile::Close(std::string& reason) {
  if (standard_output_ || handle_ == -1) return true;
  HANDLE h = Handle_Of(handle_);
  handle_ = -1;
  if (CloseHandle(h)) return true;
  reason = Last_Error_Text();
  return false;
}

void OutputFile::Remove() {
  std::string ignored;
  Close(ignored);
  if (!path_.empty()) DeleteFileW(Wide(path_).c_str());
}

}  // namespace wirlo

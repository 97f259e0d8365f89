#include "platform/native_services.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <cwchar>

#include "platform/command_line.h"
#include "platform/windows/files.h"
#include "platform/windows/system_error.h"
#include "platform/windows/wide_string.h"

namespace wirlo {

std::vector<std::string> Program_Arguments(int argc, char** argv) {
  // The C library's argv is in the ANSI code page: split the wide command
  // line instead, so that any folder name comes through. Split here, not by
  // the shell's CommandLineToArgvW: a console program that loads the shell
  // is sent no log-off or shutdown event.
  std::vector<std::string> args = Split_Windows_Command_Line(Narrow(GetCommandLineW()));
  args.erase(args.begin());
  return args;
}

std::vector<std::string> Process_Environment() {
  std::vector<std::string> environment;
  wchar_t* block = GetEnvironmentStringsW();
  if (block == nullptr) return environment;
  // "NAME=value" strings one after another, an empty one last. Those that
  // start with "=" are the folders of the drives, not variables.
  for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1)
    if (entry[0] != L'=') environment.push_back(Narrow(entry));
  FreeEnvironmentStringsW(block);
  return environment;
}

std::unique_ptr<FileSystem> Native_File_System() {
  return std::unique_ptr<FileSystem>(new WindowsFileSystem);
}

std::string Find_Dos_Name(const std::string& name) {
  // Windows finds names ignoring case by itself; the entry's own spelling
  // of the last part is taken, as on Linux.
  std::wstring wide = Wide(name);
  if (wide.empty() || wide.find_first_of(L"*?") != std::wstring::npos) return "";
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW(wide.c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) {
    // A drive or a folder's root has no entry of its own.
    return GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES ? "" : name;
  }
  FindClose(find);
  size_t cut = name.find_last_of("/\\:");
  return (cut == std::string::npos ? "" : name.substr(0, cut + 1)) + Narrow(entry.cFileName);
}

Status List_Folder(const std::string& folder, std::vector<std::string>& entries) {
  entries.clear();
  std::wstring pattern = Wide(folder);
  if (pattern.empty() || pattern.find_first_of(L"*?") != std::wstring::npos)
    return Windows_Error_Status(ERROR_PATH_NOT_FOUND);
  if (pattern.back() != L'\\' && pattern.back() != L'/' && pattern.back() != L':') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) {
    // A drive's root may have no entry at all, not even "." and "..".
    return GetLastError() == ERROR_FILE_NOT_FOUND ? Status{} : Last_Error_Status();
  }
  do {
    if (std::wcscmp(entry.cFileName, L".") == 0 || std::wcscmp(entry.cFileName, L"..") == 0)
      continue;
    entries.push_back(Narrow(entry.cFileName));
    if (entry.cAlternateFileName[0] != L'\0') entries.push_back(Narrow(entry.cAlternateFileName));
  } while (FindNextFileW(find, &entry));
  Status status;
  if (GetLastError() != ERROR_NO_MORE_FILES) status = Last_Error_Status();
  FindClose(find);
  if (!status.Ok()) entries.clear();
  return status;
}

const char* Folder_Separators() { return "/\\"; }

Status Check_Readable(const std::string& path) {
  // Worded as on Linux, so that the companions' messages read the same.
  std::wstring wide = Wide(path);
  DWORD attributes = wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Errno_Status(ENOENT);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Errno_Status(EISDIR);
  void* handle;
  Status opened = Open_Regular_File(path, handle);
  if (!opened.Ok()) {
    return opened.Kind == Fault::Permission    ? Errno_Status(EACCES)
           : opened.Kind == Fault::Not_Regular ? opened
                                               : Not_Regular_File();
  }
  HANDLE h = static_cast<HANDLE>(handle);
  char byte;
  DWORD got = 0;
  OVERLAPPED start = {};
  Status read;
  if (!ReadFile(h, &byte, 1, &got, &start) && GetLastError() != ERROR_HANDLE_EOF)
    read = Errno_Status(EIO);
  CloseHandle(h);
  return read;
}

std::string Home_Folder() { return ""; }

}  // namespace wirlo

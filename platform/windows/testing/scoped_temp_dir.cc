/*
 * Makes a fresh folder under the user's temp path for a test and deletes it, with its contents,
 * when the object goes. The path is kept as UTF-8 with forward slashes and turned back to
 * backslashes for the deletion. Enter records the folder that was current before, and the
 * destructor returns there first, because Windows does not remove a folder that is still a current
 * directory.
 */
#include "platform/testing/scoped_temp_dir.h"

#include <windows.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/windows/wide_string.h"

namespace wirlo {

namespace {

void Remove_Tree(const std::wstring& path) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring full = path + L"\\" + name;
      // A link or junction to a folder is not entered, or files outside the temp folder would be
      // deleted. The link itself goes by RemoveDirectoryW below, once DeleteFileW has refused it.
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
          !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        Remove_Tree(full);
      } else {
        // DeleteFileW refuses a read-only file, so the attributes are cleared first.
        SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileW(full.c_str())) RemoveDirectoryW(full.c_str());
      }
    } while (FindNextFileW(find, &entry));
    // The open search holds the folder, so it is closed before the removal.
    FindClose(find);
  }
  RemoveDirectoryW(path.c_str());
}

}  // namespace

ScopedTempDir::ScopedTempDir() {
  wchar_t base[MAX_PATH + 1];
  DWORD n = GetTempPathW(MAX_PATH + 1, base);
  if (n == 0 || n > MAX_PATH) throw std::runtime_error("GetTempPathW failed");
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    wchar_t name[64];
    // Process number and tick count keep test programs running side by side apart; a name already
    // taken gets the next attempt number.
    swprintf(name, 64, L"wirlo_test_%lu_%u_%u", GetCurrentProcessId(), GetTickCount(), attempt);
    std::wstring path = std::wstring(base) + name;
    if (CreateDirectoryW(path.c_str(), nullptr)) {
      path_ = Narrow(path.c_str());
      // Forward slashes, as the tests join names with them.
      for (char& c : path_)
        if (c == '\\') c = '/';
      return;
    }
  }
  throw std::runtime_error("CreateDirectoryW failed");
}

ScopedTempDir::~ScopedTempDir() {
  if (!old_cwd_.empty()) SetCurrentDirectoryW(Wide(old_cwd_).c_str());
  std::wstring path = Wide(path_);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  Remove_Tree(path);
}

void ScopedTempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(Wide(File(name)).c_str(), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ScopedTempDir::Read(const std::string& name) const {
  std::ifstream in(Wide(File(name)).c_str(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void ScopedTempDir::Enter() {
  wchar_t cwd[MAX_PATH * 4];
  DWORD n = GetCurrentDirectoryW(MAX_PATH * 4, cwd);
  if (n == 0 || n >= MAX_PATH * 4) throw std::runtime_error("GetCurrentDirectoryW failed");
  old_cwd_ = Narrow(cwd);
  if (!SetCurrentDirectoryW(Wide(path_).c_str()))
    throw std::runtime_error("SetCurrentDirectoryW failed");
}

}  // namespace wirlo

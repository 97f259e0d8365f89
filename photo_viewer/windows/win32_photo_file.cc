// Finding and reading the photo file on Windows, which finds names ignoring
// case by itself.
#include <windows.h>

#include "photo_viewer/photo_file.h"
#include "platform/wide_text.h"
#include "platform/windows/files.h"

namespace wirlo {

namespace {

// wchar_t is 16 bits on Windows, so each UTF-16 unit is copied as it is and a surrogate pair stays
// two units.
std::wstring Wide(const std::string& text) {
  std::u16string wide = Utf8_To_Utf16(text);
  return std::wstring(wide.begin(), wide.end());
}

// The reason of the last failure, as the C library words it.
std::string Last_Error_Text() {
  wchar_t text[256];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           GetLastError(), 0, text, 256, nullptr);
  while (n > 0 && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L'.')) --n;
  if (n == 0) return "error " + std::to_string(GetLastError());
  return Utf16_To_Utf8(std::u16string(text, text + n));
}

}  // namespace

// Gives 0 and the name unchanged as path when something of that name exists, a directory included.
// On 1, path is left as it was.
int Find_Photo_File(const std::string& name, std::string& path) {
  if (name.empty()) return 1;
  std::wstring wide = Wide(name);
  if (wide.empty() || GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) return 1;
  path = name;
  return 0;
}

// Returns 0 with the file in bytes, or 1 with the cause in reason. After a failure bytes is empty,
// and on success reason is not touched.
int Read_Photo_File(const std::string& path, std::string& bytes, std::string& reason) {
  bytes.clear();
  DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    reason = "not a picture file";
    return 1;
  }
  HANDLE file = static_cast<HANDLE>(Open_Regular_File(path));
  if (file == nullptr) {
    reason = GetLastError() == ERROR_SUCCESS ? std::string("not a picture file")
                                             : "cannot read file (" + Last_Error_Text() + ")";
    return 1;
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size)) {
    // The text is made before CloseHandle, which may change the last error.
    reason = "cannot read file (" + Last_Error_Text() + ")";
    CloseHandle(file);
    return 1;
  }
  // Checked before the resize, so the limit also bounds the memory asked for.
  if (size.QuadPart > Max_Photo_File_Bytes) {
    CloseHandle(file);
    reason = "file too large";
    return 1;
  }
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file, &bytes[done], static_cast<DWORD>(bytes.size() - done), &got, nullptr)) {
      reason = "cannot read file (" + Last_Error_Text() + ")";
      CloseHandle(file);
      bytes.clear();
      return 1;
    }
    if (got == 0) break;  // shrank while being read
    done += got;
  }
  CloseHandle(file);
  // Keeps only what was read: a file of 1000 bytes that ends after 600 leaves 600, not 400 zero
  // bytes more.
  bytes.resize(done);
  return 0;
}

}  // namespace wirlo

/*
 * Gets a whole text or run of bytes out through Windows calls that may take only part of it at a
 * time, by stepping past what was taken and calling again. UTF-8 text is first cut into UTF-16
 * pieces, written in order until one fails.
 */
#include "platform/windows/console_output.h"

#include <windows.h>

#include "platform/console_text.h"

namespace wirlo {

bool Is_Console(void* handle) {
  DWORD mode;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

bool Write_Console_Units(void* console, const std::u16string& text) {
  const char16_t* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    DWORD written = 0;
    // Success with nothing written counts as failure, or the loop could run forever.
    if (!WriteConsoleW(console, p, static_cast<DWORD>(left), &written, nullptr) || written == 0)
      return false;
    p += written;
    left -= written;
  }
  return true;
}

bool Write_Console_Text(void* console, const std::string& utf8) {
  for (const std::u16string& piece : Console_Pieces(utf8))
    if (!Write_Console_Units(console, piece)) return false;
  return true;
}

bool Write_Handle_Bytes(void* handle, const char* bytes, size_t size) {
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes, static_cast<DWORD>(size), &written, nullptr) || written == 0)
      return false;
    bytes += written;
    size -= written;
  }
  return true;
}

}  // namespace wirlo

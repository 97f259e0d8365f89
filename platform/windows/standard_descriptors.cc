#include "platform/standard_descriptors.h"

#include <windows.h>

namespace wirlo {

void Open_Standard_Descriptors() {
  // A program started without some standard handle gets NUL in its place: a
  // missing standard input then reads as its end.
  const DWORD which[3] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (int i = 0; i < 3; ++i) {
    HANDLE h = GetStdHandle(which[i]);
    if (h != nullptr && h != INVALID_HANDLE_VALUE) continue;
    HANDLE nul =
        CreateFileW(L"NUL", i == 0 ? GENERIC_READ : GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (nul != INVALID_HANDLE_VALUE) SetStdHandle(which[i], nul);
  }
}

}  // namespace wirlo

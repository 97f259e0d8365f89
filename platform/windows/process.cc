#include "platform/windows/process.h"

#include <windows.h>

#include "platform/command_line.h"
#include "platform/wide_text.h"
#include "platform/windows/console.h"
#include "platform/windows/files.h"

namespace wirlo {

namespace {

std::wstring Wide(const std::string& text) {
  std::u16string wide = Utf8_To_Utf16(text);
  return std::wstring(wide.begin(), wide.end());
}

}  // namespace

int WindowsProcessStarter::Run_Program(const std::string& dos_name,
                                       const std::vector<std::string>& argv) {
  // Only a program in the current folder: a name with a path is refused.
  if (dos_name.empty() || dos_name.find_first_of("/\\:") != std::string::npos) return -1;
  void* file;
  if (!Open_Regular_File(dos_name, file).Ok()) return -1;
  CloseHandle(static_cast<HANDLE>(file));
  std::wstring name = Wide(dos_name);
  wchar_t full[MAX_PATH * 4];
  DWORD length = GetFullPathNameW(name.c_str(), MAX_PATH * 4, full, nullptr);
  if (length == 0 || length >= MAX_PATH * 4) return -1;

  std::wstring line =
      Wide(Windows_Command_Line(argv.empty() ? std::vector<std::string>{dos_name} : argv));
  std::vector<wchar_t> command(line.begin(), line.end());
  command.push_back(L'\0');
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child = {};

  if (console_) console_->Suspend_For_Child();
  // The standard handles are inherited; the database files are not.
  bool started = CreateProcessW(full, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                &startup, &child) != 0;
  int result = -1;
  if (started) {
    HANDLE stop = console_ ? static_cast<HANDLE>(console_->Stop_Event()) : nullptr;
    HANDLE waits[2] = {child.hProcess, stop};
    for (;;) {
      DWORD ready = WaitForMultipleObjects(stop ? 2 : 1, waits, FALSE, INFINITE);
      if (ready != WAIT_OBJECT_0 + 1) break;
      if (console_->Stop_Signal() == 0) continue;
      // The console closing, log-off or shutdown: the viewer had the same
      // event; it is ended if it has not gone within a second.
      if (WaitForSingleObject(child.hProcess, 1000) != WAIT_OBJECT_0)
        TerminateProcess(child.hProcess, 1);
      WaitForSingleObject(child.hProcess, 1000);
      break;
    }
    DWORD code = 0;
    if (GetExitCodeProcess(child.hProcess, &code) && code != STILL_ACTIVE)
      result = static_cast<int>(code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
  }
  if (console_) console_->Resume_After_Child();
  return result;
}

}  // namespace wirlo

#include "platform/windows/process.h"

#include <windows.h>

#include "platform/command_line.h"
#include "platform/dos_program.h"
#include "platform/path_name.h"
#include "platform/program_path.h"
#include "platform/windows/console.h"
#include "platform/windows/files.h"
#include "platform/windows/wide_string.h"

namespace wirlo {

namespace {

// A regular file that is no DOS program, which 64-bit Windows cannot start
// (and Wine would hand to a DOS emulator that may not be there).
bool Startable(const std::string& path) {
  void* opened;
  if (!Open_Regular_File(path, opened).Ok()) return false;
  HANDLE file = static_cast<HANDLE>(opened);
  const bool dos = Is_Dos_Program([file](uint64_t offset, uint8_t* buffer, size_t size) -> size_t {
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    if (!ReadFile(file, buffer, static_cast<DWORD>(size), &got, &at)) return 0;
    return got;
  });
  CloseHandle(file);
  return !dos;
}

}  // namespace

ProgramExit WindowsProcessStarter::Run_Program(const std::string& dos_name,
                                               const std::vector<std::string>& argv) {
  // Only a program in the current folder: a name with a path is refused.
  if (!Is_Bare_Name(dos_name)) return ProgramExit{};
  return Start_And_Wait(dos_name, argv.empty() ? std::vector<std::string>{dos_name} : argv);
}

ProgramExit WindowsProcessStarter::Run_Installed_Program(const std::string& name,
                                                         const std::vector<std::string>& argv) {
  const std::string self = program_path_.empty() ? Program_Path(nullptr) : program_path_;
  // Only beside the program: never a program found along PATH.
  const std::string path = Beside_Program(self, name + ".exe");
  if (path.empty()) return ProgramExit{};
  return Start_And_Wait(path, argv.empty() ? std::vector<std::string>{name} : argv);
}

ProgramExit WindowsProcessStarter::Start_And_Wait(const std::string& path,
                                                  const std::vector<std::string>& argv) {
  if (!Startable(path)) return ProgramExit{};
  std::wstring name = Wide(path);
  wchar_t full[MAX_PATH * 4];
  DWORD length = GetFullPathNameW(name.c_str(), MAX_PATH * 4, full, nullptr);
  if (length == 0 || length >= MAX_PATH * 4) return ProgramExit{};

  std::wstring line = Wide(Windows_Command_Line(argv));
  std::vector<wchar_t> command(line.begin(), line.end());
  command.push_back(L'\0');
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child = {};

  if (console_) console_->Suspend_For_Child();
  // The standard handles are inherited; the database files are not.
  ProgramExit result;
  result.Started = CreateProcessW(full, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &startup, &child) != 0;
  if (result.Started) {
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
    result.Status = -1;  // its end could not be seen
    if (GetExitCodeProcess(child.hProcess, &code) && code != STILL_ACTIVE)
      result.Status = static_cast<int>(code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
  }
  if (console_) console_->Resume_After_Child();
  return result;
}

}  // namespace wirlo

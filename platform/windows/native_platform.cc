#include "platform/native_platform.h"

#include <windows.h>

#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/windows/console.h"
#include "platform/windows/files.h"
#include "platform/windows/process.h"

namespace wirlo {

struct NativePlatform::OwnedServices {
  WindowsConsole console;
  WindowsFileSystem files;
  HeapMemory memory;
  SystemClock clock;
  WindowsProcessStarter processes{&console};
  Platform platform{files, memory, clock, console, console, processes};
};

NativePlatform::NativePlatform() : services_(new OwnedServices) {}

NativePlatform::~NativePlatform() { Restore(); }

Platform& NativePlatform::Services() { return services_->platform; }

void NativePlatform::Protect_Names(const std::vector<std::string>& names) {
  services_->files.Protected_Names = names;
}

Status NativePlatform::Start() {
  if (services_->console.Start()) return Status{};
  return Failure(Fault::Io,
                 "this console cannot show the screen. In its Properties, untick \"Use legacy\n"
                 "console\" (Windows 10 or later), or run Wirlo in Windows Terminal.");
}

void NativePlatform::Restore() { services_->console.Restore(); }

int NativePlatform::Exit_Status(int status) {
  // Closing the console ends the program as the end of input does; Ctrl-C,
  // Ctrl-Break, log-off and shutdown with the status of a program that
  // Ctrl-C ended. The run's status names the first of them.
  int sig = status > 128 ? status - 128 : 0;
  if (sig == 1) return 0;
  if (sig != 0) return static_cast<int>(0xC000013AU);
  return status;
}

}  // namespace wirlo

#include "platform/native_platform.h"

#include <signal.h>

#include "platform/posix/linux_platform.h"

namespace wirlo {

struct NativePlatform::OwnedServices {
  LinuxPlatform linux_platform;
};

NativePlatform::NativePlatform() : services_(new OwnedServices) {}

NativePlatform::~NativePlatform() { Restore(); }

Platform& NativePlatform::Services() { return services_->linux_platform.platform; }

void NativePlatform::Protect_Names(const std::vector<std::string>& names) {
  services_->linux_platform.files.Protected_Names = names;
}

Status NativePlatform::Start() {
  services_->linux_platform.terminal.Start();
  return Status{};
}

void NativePlatform::Restore() { services_->linux_platform.terminal.Restore(); }

int NativePlatform::Exit_Status(int status) {
  // A hang-up ends the program as the end of input does (status 0); any
  // other stop signal ends it as that signal would have, once the terminal
  // is back and the log closed.
  int sig = services_->linux_platform.terminal.Stop_Signal();
  if (sig == SIGHUP) return 0;
  if (sig != 0) {
    signal(sig, SIG_DFL);
    raise(sig);
  }
  return status;
}

}  // namespace wirlo

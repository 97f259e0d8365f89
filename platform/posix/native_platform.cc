/*
 * Builds the POSIX services as one heap object and forwards start, restore and exit status to its
 * terminal. Protect_Names replaces the whole list held by the file service.
 */
#include "platform/native_platform.h"

#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/platform.h"
#include "platform/posix/files.h"
#include "platform/posix/process.h"
#include "platform/posix/terminal.h"

namespace wirlo {

// The real services of the program, owned together, with the Platform that
// points to them.
struct NativePlatform::OwnedServices {
  PosixTerminal terminal;
  PosixFileSystem files;
  HeapMemory memory;
  SystemClock clock;
  // Members initialise in declaration order, so terminal must stay above processes and platform,
  // which are built from it.
  PosixProcessStarter processes{&terminal};
  Platform platform{files, memory, clock, terminal, terminal, processes};
};

NativePlatform::NativePlatform() : services_(new OwnedServices) {}

// The body runs before the members are destroyed, so the terminal still exists here.
NativePlatform::~NativePlatform() { Restore(); }

Platform& NativePlatform::Services() { return services_->platform; }

void NativePlatform::Protect_Names(const std::vector<std::string>& names) {
  services_->files.Protected_Names = names;
}

Status NativePlatform::Start() {
  services_->terminal.Start();
  return Status{};
}

void NativePlatform::Restore() { services_->terminal.Restore(); }

int NativePlatform::Exit_Status(int status) { return services_->terminal.End_Status(status); }

}  // namespace wirlo

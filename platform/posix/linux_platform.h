// The real platform services of the program, owned together, with the
// Platform that points to them.
#ifndef WIRLO_PLATFORM_POSIX_LINUX_PLATFORM_H_
#define WIRLO_PLATFORM_POSIX_LINUX_PLATFORM_H_

#include "platform/memory.h"
#include "platform/platform.h"
#include "platform/posix/clock.h"
#include "platform/posix/files.h"
#include "platform/posix/process.h"
#include "platform/posix/terminal.h"

namespace wirlo {

struct LinuxPlatform {
  // The terminal is untouched until terminal.Start(). The program names the
  // files that Create_Text must not replace in files.Protected_Names.
  PosixTerminal terminal;
  PosixFileSystem files;
  HeapMemory memory;
  PosixClock clock;
  PosixProcessStarter processes{&terminal};
  Platform platform{files, memory, clock, terminal, terminal, processes};
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_LINUX_PLATFORM_H_

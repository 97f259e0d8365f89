// The real platform services of the program, owned together, with the
// Platform that points to them.
#ifndef WIRLO_PLATFORM_LINUX_PLATFORM_H_
#define WIRLO_PLATFORM_LINUX_PLATFORM_H_

#include "platform/memory.h"
#include "platform/platform.h"
#include "platform/posix_clock.h"
#include "platform/posix_files.h"
#include "platform/posix_process.h"
#include "platform/terminal.h"

namespace wirlo {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// none of the program's own files or pipes ever takes one of those numbers.
// Call first thing in main.
void Open_Standard_Descriptors();

struct LinuxPlatform {
  // Makes the services; the database files are protected from Create_Text.
  // The terminal is untouched until terminal.Start().
  LinuxPlatform();

  LinuxTerminal terminal;
  PosixFileSystem files;
  HeapMemory memory;
  PosixClock clock;
  PosixProcessStarter processes{&terminal};
  Platform platform{files, memory, clock, terminal, terminal, processes};
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_LINUX_PLATFORM_H_

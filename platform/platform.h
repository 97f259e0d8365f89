// The platform services the program uses, passed together. Each points to a
// real Linux service in the program and to a fake in tests.
#ifndef WIRLO_PLATFORM_PLATFORM_H_
#define WIRLO_PLATFORM_PLATFORM_H_

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/process.h"

namespace wirlo {

struct Platform {
  FileSystem& files;
  Memory& memory;
  Clock& clock;
  KeySource& keys;
  Display& display;
  ProcessStarter& processes;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_PLATFORM_H_

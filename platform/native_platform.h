// The real platform services of the running program, whichever system it
// runs on: made once by main, which starts them, runs Wirlo over them and
// ends as the platform's stop events end a program there.
#ifndef WIRLO_PLATFORM_NATIVE_PLATFORM_H_
#define WIRLO_PLATFORM_NATIVE_PLATFORM_H_

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/status.h"

namespace wirlo {

class NativePlatform {
 public:
  // Makes the services; the terminal or console is untouched until Start().
  NativePlatform();
  ~NativePlatform();  // restores
  NativePlatform(const NativePlatform&) = delete;
  NativePlatform& operator=(const NativePlatform&) = delete;

  Platform& Services();
  // Names that are never created or emptied (the database files).
  void Protect_Names(const std::vector<std::string>& names);

  // Takes the terminal or console for the screen and keys; else says why
  // the program cannot run here.
  Status Start();
  // Gives it back as it was found; safe to call more than once.
  void Restore();
  // The exit status of a run that returned status (0, or 128 + the stop
  // event that began its shutdown: the first cause decides): a stop event
  // ends the program as such an event ends programs on this system (this
  // may not return). Stop events that come later change nothing.
  int Exit_Status(int status);

 private:
  struct OwnedServices;
  std::unique_ptr<OwnedServices> services_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_NATIVE_PLATFORM_H_

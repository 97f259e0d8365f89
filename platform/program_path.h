// The program's own path, from which the settings file name is formed.
#ifndef WIRLO_PLATFORM_PROGRAM_PATH_H_
#define WIRLO_PLATFORM_PROGRAM_PATH_H_

#include <string>

namespace wirlo {

// The path of the running program from /proc/self/exe; argv0 when that
// cannot be read (may be null, then "").
std::string Program_Path(const char* argv0);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_PROGRAM_PATH_H_

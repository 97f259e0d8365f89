// The names a log or any other output must never take: those of the
// database files, whatever folder or link leads there. Both file systems,
// the LOG command and wirlo-gedcom ask here; the file systems also refuse
// every file the run has read.
#ifndef WIRLO_PLATFORM_PROTECTED_NAMES_H_
#define WIRLO_PLATFORM_PROTECTED_NAMES_H_

#include <string>
#include <string_view>
#include <vector>

namespace wirlo {

// The last part of a path: after its last "/", "\" or ":", on every system,
// so that a name refused on one is refused on the other.
std::string_view Last_Path_Part(std::string_view path);

// The one of names that the last part of path is, ignoring the case of A
// to Z; null when none.
const std::string* Protected_Name_Of(std::string_view path, const std::vector<std::string>& names);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_PROTECTED_NAMES_H_

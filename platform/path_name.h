// The file name at the end of a path, found by the folder separators of the
// system the program runs on ("/", and "\" too on Windows), a file beside
// the program, and a name typed with "~/" for the home folder.
#ifndef WIRLO_PLATFORM_PATH_NAME_H_
#define WIRLO_PLATFORM_PATH_NAME_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/native_services.h"

namespace wirlo {

// Where the file name starts: after the path's last folder separator, or 0
// when it has none.
inline size_t File_Name_Start(std::string_view path) {
  size_t separator = path.find_last_of(Folder_Separators());
  return separator == std::string_view::npos ? 0 : separator + 1;
}

// A name with no folder or drive in it: a file of the current folder.
inline bool Is_Bare_Name(std::string_view name) {
  return !name.empty() && name.find_first_of(Folder_Separators()) == std::string_view::npos &&
         name.find(':') == std::string_view::npos;
}

// The path of the file name in the folder of program, the running
// program's path; "" when name holds a folder or a drive, or when program
// names no folder, as one found along PATH would.
inline std::string Beside_Program(const std::string& program, const std::string& name) {
  if (!Is_Bare_Name(name)) return "";
  const size_t name_start = File_Name_Start(program);
  return name_start == 0 ? "" : program.substr(0, name_start) + name;
}

// The name with a leading "~/" made the home folder (Home_Folder); the
// name as it is when it starts otherwise or home is "".
inline std::string With_Home_Folder(const std::string& name, const std::string& home) {
  if (home.empty() || name.compare(0, 2, "~/") != 0) return name;
  return (home.back() == '/' ? home.substr(0, home.size() - 1) : home) + name.substr(1);
}

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_PATH_NAME_H_

// Entering a folder named by the user, such as the database folder given on
// the command line. The name is UTF-8 on both systems.
#ifndef WIRLO_PLATFORM_WORKING_FOLDER_H_
#define WIRLO_PLATFORM_WORKING_FOLDER_H_

#include <string>

namespace wirlo {

// Makes the folder the current directory. On failure returns false with the
// system's reason in reason (e.g. "No such file or directory").
bool Enter_Folder(const std::string& utf8_path, std::string& reason);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WORKING_FOLDER_H_

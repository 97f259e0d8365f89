// Entering a folder named by the user, such as the database folder given on
// the command line. The name is UTF-8 on both systems.
#ifndef WIRLO_PLATFORM_WORKING_FOLDER_H_
#define WIRLO_PLATFORM_WORKING_FOLDER_H_

#include <string>

#include "platform/status.h"

namespace wirlo {

// Makes the folder the current directory; else says why not, in the
// system's words (e.g. "No such file or directory").
Status Enter_Folder(const std::string& utf8_path);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WORKING_FOLDER_H_

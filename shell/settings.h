// Reading the nine one-character settings from the file beside the program.
#ifndef WIRLO_SHELL_SETTINGS_H_
#define WIRLO_SHELL_SETTINGS_H_

#include <string>

#include "platform/files.h"
#include "reports/run_context.h"

namespace wirlo {

// The settings file name for a program path: the last three characters
// replaced by PRM when the name ends in a dot and three characters, else
// ".PRM" appended.
std::string Settings_File_Name(const std::string& program_path);
Settings Read_Settings(FileSystem& files, const std::string& program_path);

}  // namespace wirlo

#endif  // WIRLO_SHELL_SETTINGS_H_

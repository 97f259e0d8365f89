// Reading the nine one-character settings from the file beside the program,
// or from the user's own settings file when none lies beside it, and the
// "name=value" options on the lines after its first.
#ifndef WIRLO_SHELL_SETTINGS_H_
#define WIRLO_SHELL_SETTINGS_H_

#include <string>
#include <string_view>

#include "platform/files.h"
#include "reports/run_context.h"

namespace wirlo {

// The settings file name for a program path: the last three characters
// replaced by PRM when the name ends in a dot and three characters, else
// ".PRM" appended.
std::string Settings_File_Name(const std::string& program_path);

// The log encoding a value names, "utf-8" or "cp437" in any case; false for
// any other, encoding unchanged. The settings file and the command line
// both take it so.
bool Parse_Log_Encoding(std::string_view value, LogEncoding& encoding);

// The file beside the program first; user_file ("" for none, else the one
// of platform/user_settings.h) only when that one cannot be opened. All
// values 0 when neither opens. The first line holds the nine characters,
// read as always; each later line may hold an option: "log-encoding=utf-8"
// (or cp437). Other lines are ignored.
Settings Read_Settings(FileSystem& files, const std::string& program_path,
                       const std::string& user_file = "");

}  // namespace wirlo

#endif  // WIRLO_SHELL_SETTINGS_H_

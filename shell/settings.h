// The nine one-character settings of the file beside the program.
#ifndef WIRLO_SHELL_SETTINGS_H_
#define WIRLO_SHELL_SETTINGS_H_

#include <string>

#include "platform/files.h"

namespace wirlo {

struct Settings {
  // Character codes 0-255 in file order, -1 past the end of the file, all 0
  // when no settings file was read.
  int Values[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

  int Wait_At_Start() const { return Values[0]; }
  int List_Family() const { return Values[2]; }
  int Skip_Notes_Question() const { return Values[3]; }
  int Skip_Photo_Question() const { return Values[4]; }
  int Skip_Welcome() const { return Values[6]; }
  int Skip_Instructions() const { return Values[7]; }
  int Export_Delimiter() const { return Values[8]; }
};

// True when the setting, with A-Z folded to lower case, is the letter.
bool Setting_Is(int value, char lower_letter);

// The settings file name for a program path: the last three characters
// replaced by PRM when the name ends in a dot and three characters, else
// ".PRM" appended.
std::string Settings_File_Name(const std::string& program_path);
Settings Read_Settings(FileSystem& files, const std::string& program_path);

}  // namespace wirlo

#endif  // WIRLO_SHELL_SETTINGS_H_

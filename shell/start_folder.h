// The database folder of a program started without one by a double-click:
// Windows starts it in its own folder, which holds no database, in a window
// of its own. It asks for the folder in plain console text before anything
// else, and an empty answer opens the sample beside the program.
#ifndef WIRLO_SHELL_START_FOLDER_H_
#define WIRLO_SHELL_START_FOLDER_H_

#include <string>

#include "platform/files.h"

namespace wirlo {

// The question, and what a key is asked for before a window that the
// program owns closes with a message in it.
extern const char* const Folder_Question;
extern const char* const Key_To_Close;

// True when the current folder holds one of the four database files.
bool Holds_Database(FileSystem& files);

// The folder an answer names: blanks around it and one pair of quotes
// around it dropped (a folder dropped onto a console window comes quoted
// when its path has a blank); an empty answer names the folder "sample"
// beside the program.
std::string Answered_Folder(const std::string& answer, const std::string& program_path);

// When the current folder holds no database: asks for the folder on the
// console until one that can be entered and holds a database is named, and
// enters it. Returns Start_Program, or 0 when the input ends first.
int Ask_For_Database_Folder(FileSystem& files, const std::string& program_path);

}  // namespace wirlo

#endif  // WIRLO_SHELL_START_FOLDER_H_

// The real services a companion program uses without a console, on the
// system it runs on: its arguments and environment, the files found by their
// DOS names. POSIX and Windows each have their own
// implementation.
#ifndef WIRLO_PLATFORM_NATIVE_SERVICES_H_
#define WIRLO_PLATFORM_NATIVE_SERVICES_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/status.h"

namespace wirlo {

// The arguments after the program name, in UTF-8.
std::vector<std::string> Program_Arguments(int argc, char** argv);

// The environment of this process as "NAME=value" strings, in UTF-8.
std::vector<std::string> Process_Environment();

// The read-only file system of the database files.
std::unique_ptr<FileSystem> Native_File_System();

// The path a DOS name leads to (platform/dos_name.h): the name itself when
// it exists, else the one entry of its folder equal to it ignoring case;
// "" when none.
std::string Find_Dos_Name(const std::string& name);

// The names of a folder's entries, "." and ".." left out, in the folder's
// order: to find many names (platform/dos_name.h) with one look at the
// folder. On Windows also the short 8.3 name of an entry that has one,
// which Windows finds the file by as well.
Status List_Folder(const std::string& folder, std::vector<std::string>& entries);

// The characters that end a folder in a path ("/", and "\" on Windows).
const char* Folder_Separators();

// Whether the file at path can be read: ok when it is a regular file (or a
// link to one) that opens and reads, else why not. Opened without waiting,
// so a FIFO cannot hold the program.
Status Check_Readable(const std::string& path);

// The user's home folder, for a name typed as "~/...": $HOME when it is an
// absolute path, else the user's entry in the password database, "" when
// neither tells. Always "" on Windows, where "~" means nothing to the
// system and such a name is left as typed.
std::string Home_Folder();

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_NATIVE_SERVICES_H_

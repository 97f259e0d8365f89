// Finding and loading the picture named on the viewer's command line. The
// argument is a tilde and a DOS file name ("~RIN12.GIF"); the file is found
// as DOS found it: the exact name, else the one entry equal to it ignoring
// case. The files are reached through the platform's file seam.
#ifndef WIRLO_PHOTO_VIEWER_PHOTO_FILE_H_
#define WIRLO_PHOTO_VIEWER_PHOTO_FILE_H_

#include <string>

#include "photo_viewer/picture.h"

namespace wirlo {

// Photo files bigger than this are refused unread.
constexpr long long Max_Photo_File_Bytes = 64LL * 1024 * 1024;

// The file name without the one leading tilde; text without one is kept.
std::string Photo_Name_From_Argument(const std::string& argument);

// Finds name (bare, or with a directory part that is taken as it is) as
// the program finds it (platform/dos_name.h) and sets path to the file to
// open: the exact name, else the one entry of its directory equal to it
// ignoring ASCII case, none when several are. Returns 0, or 1 when none
// is found.
int Find_Photo_File(const std::string& name, std::string& path);

// Reads a whole regular file of at most Max_Photo_File_Bytes, opened
// without waiting. Returns 0, or 1 with a reason.
int Read_Photo_File(const std::string& path, std::string& bytes, std::string& reason);

// Finds, reads and decodes the named photo. Returns 0, or 1 with a reason
// such as "file not found".
int Load_Photo(const std::string& name, Picture& picture, std::string& reason);

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_PHOTO_FILE_H_

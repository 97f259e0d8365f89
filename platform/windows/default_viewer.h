// Opens a file in the program Windows has for its kind (the photo viewer
// hands the picture to the user's own picture viewer).
#ifndef WIRLO_PLATFORM_WINDOWS_DEFAULT_VIEWER_H_
#define WIRLO_PLATFORM_WINDOWS_DEFAULT_VIEWER_H_

#include <string>

namespace wirlo {

// "" once the program has it, else the reason it could not be opened.
std::string Open_In_Default_Viewer(const std::string& path);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_DEFAULT_VIEWER_H_

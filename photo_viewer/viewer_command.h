// The command line of both photo viewers: PHOTO.DRV ~PICTURE, or --help or
// --version.
#ifndef WIRLO_PHOTO_VIEWER_VIEWER_COMMAND_H_
#define WIRLO_PHOTO_VIEWER_VIEWER_COMMAND_H_

#include <string>

namespace wirlo {

// The exit status of the viewer run with this command line: 2 and the
// usage on standard error for a wrong count of arguments, the help (with
// what_it_does, lines that end in a newline) or the version on standard
// output, else show(argument).
int Viewer_Command(int argc, char** argv, const char* what_it_does,
                   int (*show)(const std::string& argument));

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_VIEWER_COMMAND_H_

// The command line of both photo viewers: PHOTO.DRV ~PICTURE, or --help or
// --version.
#ifndef WIRLO_PHOTO_VIEWER_VIEWER_COMMAND_H_
#define WIRLO_PHOTO_VIEWER_VIEWER_COMMAND_H_

#include <string>

namespace wirlo {

// The name the viewer was started by, for its messages: the file name of
// argv0 without a ".exe" (PHOTO.DRV, wirlo-photo); "wirlo-photo" when argv0
// is null or empty.
std::string Started_Name(const char* argv0);

// The exit status of the viewer run with this command line, checked before
// anything touches the screen: 2 and one line on standard error, under the
// name it was started by, for a wrong count of arguments, an unknown option
// or no picture named; the help (with what_it_does, lines that end in a
// newline) or the version on standard output; else show(name, argument).
int Viewer_Command(int argc, char** argv, const char* what_it_does,
                   int (*show)(const std::string& name, const std::string& argument));

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_VIEWER_COMMAND_H_

// The command line of a Windows program: one string that the program's C
// library splits back into the argument vector. Plain code, tested on both.
#ifndef WIRLO_PLATFORM_COMMAND_LINE_H_
#define WIRLO_PLATFORM_COMMAND_LINE_H_

#include <string>
#include <vector>

namespace wirlo {

// Each argument quoted where it needs to be, so that the usual splitting
// (CommandLineToArgvW, the C runtime's) gives back exactly argv.
std::string Windows_Command_Line(const std::vector<std::string>& argv);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_COMMAND_LINE_H_

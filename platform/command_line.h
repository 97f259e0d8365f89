// The command line of a Windows program: one string that the program splits
// back into the argument vector, by the rules of CommandLineToArgvW. Plain
// code, tested on both builds.
#ifndef WIRLO_PLATFORM_COMMAND_LINE_H_
#define WIRLO_PLATFORM_COMMAND_LINE_H_

#include <string>
#include <vector>

namespace wirlo {

// Each argument quoted where it needs to be, so that the usual splitting
// (Split_Windows_Command_Line, CommandLineToArgvW, the C runtime's) gives
// back exactly argv.
std::string Windows_Command_Line(const std::vector<std::string>& argv);

// The arguments of a command line (UTF-8), the program's name first, as
// CommandLineToArgvW splits it: the name ends at the next quote when it
// starts with one, else at the first blank; after it, blanks (spaces and
// tabs) outside quotes part the arguments, 2n backslashes before a quote
// are n and the quote opens or closes, 2n+1 are n and a literal quote, other
// backslashes are themselves, and two quotes inside quotes are a literal
// quote that closes them.
std::vector<std::string> Split_Windows_Command_Line(const std::string& line);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_COMMAND_LINE_H_

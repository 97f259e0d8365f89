#include "platform/help_texts.h"

namespace wirlo {

const char* const Details_Place = "users-guide.html beside wirlo.exe";
// What Windows gives a console program that Ctrl-C ends.
const char* const Stop_Exit_Status =
    "3221225786 (0xC000013A) after Ctrl-C, Ctrl-Break,\nlog-off or shutdown";

}  // namespace wirlo

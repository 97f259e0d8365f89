/*
 * Gives help output its POSIX wording for the manual and signal exits.
 */
#include "platform/help_texts.h"

namespace wirlo {

const char* const Details_Place = "The manual page wirlo(1)";
const char* const Stop_Exit_Status = "128 plus the signal after SIGINT or SIGTERM";

}  // namespace wirlo

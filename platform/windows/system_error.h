// The one place a Windows error code becomes a Status.
#ifndef WIRLO_PLATFORM_WINDOWS_SYSTEM_ERROR_H_
#define WIRLO_PLATFORM_WINDOWS_SYSTEM_ERROR_H_

#include "platform/status.h"

namespace wirlo {

// The kind of failure code (a GetLastError() value) means, in Windows' words.
Status Windows_Error_Status(unsigned long code);
// The same for the last failed call.
Status Last_Error_Status();

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_SYSTEM_ERROR_H_

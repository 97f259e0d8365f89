// The one place a POSIX error number becomes a Status.
#ifndef WIRLO_PLATFORM_POSIX_SYSTEM_ERROR_H_
#define WIRLO_PLATFORM_POSIX_SYSTEM_ERROR_H_

#include "platform/status.h"

namespace wirlo {

// The kind of failure error means, with the C library's words for it.
Status Errno_Status(int error);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_SYSTEM_ERROR_H_

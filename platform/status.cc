/*
 * Sorts C library error numbers into the few Fault kinds, so that callers can branch on the kind
 * and still show strerror's text.
 */
#include "platform/status.h"

#include <cerrno>
#include <cstring>

namespace wirlo {

Status Errno_Status(int error) {
  Fault kind;
  switch (error) {
    case 0:
      return Status{};
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case ENXIO:  // a socket, or a device that is not there
      kind = Fault::Not_Found;
      break;
    case EISDIR:
      kind = Fault::Not_Regular;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      kind = Fault::Permission;
      break;
    default:
      // Any number not listed above, ENOSPC for one, still becomes a failure.
      kind = Fault::Io;
      break;
  }
  return Failure(kind, std::strerror(error));
}

}  // namespace wirlo

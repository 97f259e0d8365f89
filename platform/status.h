// What came of a call at the platform seam: done, or a failure of one of a
// few kinds with the system's own words for it. The C library's error
// numbers become a Status in one place (Errno_Status), Windows' own codes in
// platform/windows/system_error.h; the PAF readers give their causes in the
// same form.
#ifndef WIRLO_PLATFORM_STATUS_H_
#define WIRLO_PLATFORM_STATUS_H_

#include <cstdint>
#include <string>
#include <utility>

namespace wirlo {

enum class Fault : uint8_t {
  None,         // done
  Not_Found,    // no such file, folder or record
  Not_Regular,  // not the kind wanted: a folder, FIFO or device for a file, a file for a folder
  Permission,   // the system refused access
  Io,           // the system could not read, write or do what was asked
  Damaged,      // the bytes are there but do not hold what they should
};

struct Status {
  Fault Kind = Fault::None;
  std::string Message;  // the system's words ("No such file or directory"); "" when done

  bool Ok() const { return Kind == Fault::None; }
};

inline Status Failure(Fault kind, std::string message) { return Status{kind, std::move(message)}; }

// The kind of failure a C library error number (errno) means, with the C
// library's words for it; done for 0.
Status Errno_Status(int error);

// A FIFO, device or socket where a regular file was wanted, worded as on
// every system.
inline Status Not_Regular_File() { return Failure(Fault::Not_Regular, "not a regular file"); }

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_STATUS_H_

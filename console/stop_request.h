// Thrown by the key waits when input has ended or a stop signal arrived, and
// caught only by the program entry, which then shuts down as X does.
#ifndef WIRLO_CONSOLE_STOP_REQUEST_H_
#define WIRLO_CONSOLE_STOP_REQUEST_H_

namespace wirlo {

struct StopRequest {
  int Signal = 0;  // 0 for the end of input, else SIGINT, SIGTERM or SIGHUP
};

}  // namespace wirlo

#endif  // WIRLO_CONSOLE_STOP_REQUEST_H_

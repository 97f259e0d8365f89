// What the PAF readers need from whoever runs them: a way to show a failure,
// to print a report line and to drive the progress gauge. The console serves
// it with its popups, report channel and gauge; a command-line tool can serve
// it with standard error and a file.
//
// Any callback may end the report by throwing (the console throws
// StopRequest when input ends or a stop signal arrives during a key wait or
// a gauge step). The readers hold their files in handles that close on the
// way out, so the caller can catch it and carry on or shut down.
#ifndef WIRLO_PAF_PAF_HOST_H_
#define WIRLO_PAF_PAF_HOST_H_

#include <cstdint>
#include <string_view>

namespace wirlo {

class PafHost {
 public:
  virtual ~PafHost() = default;
  // A failure such as "Error opening: INDIV2.DAT"; the reader carries on.
  virtual void Show_Error(std::string_view text) = 0;
  // One report line, with or without a routing prefix.
  virtual void Print_Line(std::string_view line) = 0;
  // One call per record of a scan: index of the record (0-based) and of the last.
  virtual void Show_Progress(uint32_t index, uint32_t last) = 0;
};

}  // namespace wirlo

#endif  // WIRLO_PAF_PAF_HOST_H_

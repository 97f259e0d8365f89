// The process seam: runs the photo viewer and waits for it.
#ifndef WIRLO_PLATFORM_PROCESS_H_
#define WIRLO_PLATFORM_PROCESS_H_

#include <string>
#include <vector>

namespace wirlo {

class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // Runs the program found by its DOS name in the current directory (no
  // search along PATH, no shell) with the argument vector and the inherited
  // environment, handing the terminal over while it runs. Returns its exit
  // status, or -1 when it could not be started.
  virtual int Run_Program(const std::string& dos_name, const std::vector<std::string>& argv) = 0;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_PROCESS_H_

// Runs a program as a child process with its output caught, for the tests
// of the programs that run only on POSIX systems (wirlo-gedcom's).
#ifndef WIRLO_PLATFORM_POSIX_TESTING_PROGRAM_RUN_H_
#define WIRLO_PLATFORM_POSIX_TESTING_PROGRAM_RUN_H_

#include <string>
#include <vector>

namespace wirlo {

struct ProgramRun {
  int Status = -1;  // the exit status, -1 when it did not exit normally
  std::string Out, Err;
  long Peak_Kb = 0;  // the program's peak resident memory
};

// Runs argv[0] (a path) with the arguments in folder cwd ("" for the
// current one), with env set in its environment ("NAME=value" entries),
// standard input empty and its output caught. A program still running after
// timeout_seconds is killed (Status -1).
ProgramRun Run_Program(const std::vector<std::string>& argv, const std::string& cwd = "",
                       const std::vector<std::string>& env = {}, int timeout_seconds = 300);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_TESTING_PROGRAM_RUN_H_

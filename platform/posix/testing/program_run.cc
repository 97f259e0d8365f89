/*
 * Forks a child, points its standard streams at /dev/null and two files in a temporary folder,
 * then replaces it with the wanted program. The parent polls until the child ends or the deadline
 * passes, and reads both files back before the folder is removed.
 */
#include "platform/posix/testing/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/testing/scoped_temp_dir.h"

namespace wirlo {

ProgramRun Run_Program(const std::vector<std::string>& argv, const std::string& cwd,
                       const std::vector<std::string>& env, int timeout_seconds) {
  ProgramRun run;
  ScopedTempDir out;
  std::string out_path = out.File("out"), err_path = out.File("err");
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int o = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Failed setup ends the child with 126 and a failed execv with 127, so the caller sees both as
    // ordinary exit statuses.
    if (in < 0 || o < 0 || e < 0) _exit(126);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    // Done before execv, so a relative argv[0] is looked up from cwd.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  while (pid > 0) {
    struct rusage usage;
    // WNOHANG gives 0 while the child still runs, which lets the loop reach the deadline check.
    pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) {
      if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
      run.Peak_Kb = usage.ru_maxrss;
      break;
    }
    if (done < 0 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Reaps the killed child; run keeps Status -1 and Peak_Kb 0.
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.Out = out.Read("out");
  run.Err = out.Read("err");
  return run;
}

}  // namespace wirlo

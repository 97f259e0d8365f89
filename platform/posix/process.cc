#include "platform/posix/process.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix/files.h"
#include "platform/posix/terminal.h"

extern char** environ;

namespace wirlo {

int PosixProcessStarter::Run_Program(const std::string& dos_name,
                                     const std::vector<std::string>& argv) {
  // Only a program in the current directory: a name with a path is refused.
  if (dos_name.empty() || dos_name.find('/') != std::string::npos) return -1;
  std::string found = Find_Dos_Name(dos_name);
  if (found.empty()) return -1;
  std::string path = "./" + found;
  if (access(path.c_str(), X_OK) != 0) return -1;

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  if (args.empty()) args.push_back(const_cast<char*>(found.c_str()));
  args.push_back(nullptr);

  // The viewer starts with default signal handling: SIGPIPE and SIGXFSZ,
  // which this program ignores, would otherwise stay ignored across exec.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  // Nothing starts once the program is stopping.
  if (terminal_ && terminal_->Stop_Signal() != 0) {
    posix_spawnattr_destroy(&attr);
    return -1;
  }
  if (terminal_) terminal_->Suspend_For_Child();
  pid_t pid;
  int rc = posix_spawn(&pid, path.c_str(), nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  int status = 0;
  int result = -1;
  if (rc == 0) {
    bool reaped;
    if (terminal_) {
      reaped = terminal_->Wait_For_Child(pid, &status);
    } else {
      pid_t waited;
      do {
        waited = waitpid(pid, &status, 0);
      } while (waited < 0 && errno == EINTR);
      reaped = waited == pid;
    }
    if (reaped) {
      if (WIFEXITED(status))
        result = WEXITSTATUS(status);
      else if (WIFSIGNALED(status))
        result = 128 + WTERMSIG(status);
    }
  }
  if (terminal_) terminal_->Resume_After_Child();
  return result;
}

}  // namespace wirlo

#include "platform/posix/process.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos_program.h"
#include "platform/path_name.h"
#include "platform/posix/files.h"
#include "platform/posix/terminal.h"
#include "platform/program_path.h"

extern char** environ;

namespace wirlo {

namespace {

// A regular file this user may execute that is no DOS program. Opened
// without waiting, so a FIFO cannot hold the program.
bool Startable(const std::string& path) {
  if (access(path.c_str(), X_OK) != 0) return false;
  int fd;
  struct stat st;
  if (!Open_Regular_File(path, fd, st).Ok()) return false;
  const bool dos = Is_Dos_Program([fd](uint64_t offset, uint8_t* buffer, size_t size) -> size_t {
    ssize_t n = pread(fd, buffer, size, static_cast<off_t>(offset));
    return n > 0 ? static_cast<size_t>(n) : 0;
  });
  close(fd);
  return !dos;
}

}  // namespace

PosixProcessStarter::PosixProcessStarter(PosixTerminal* terminal, const std::string& program_path)
    : terminal_(terminal), program_path_(program_path) {}

ProgramExit PosixProcessStarter::Run_Program(const std::string& dos_name,
                                             const std::vector<std::string>& argv) {
  // Only a program in the current directory: a name with a path is refused.
  if (!Is_Bare_Name(dos_name)) return ProgramExit{};
  std::string found = Find_Dos_Name(dos_name);
  if (found.empty()) return ProgramExit{};
  return Start_And_Wait("./" + found, argv.empty() ? std::vector<std::string>{found} : argv);
}

ProgramExit PosixProcessStarter::Run_Installed_Program(const std::string& name,
                                                       const std::vector<std::string>& argv) {
  const std::string self = program_path_.empty() ? Program_Path(nullptr) : program_path_;
  // Only beside the program: never a program found along PATH.
  const std::string path = Beside_Program(self, name);
  if (path.empty()) return ProgramExit{};
  return Start_And_Wait(path, argv.empty() ? std::vector<std::string>{name} : argv);
}

ProgramExit PosixProcessStarter::Start_And_Wait(const std::string& path,
                                                const std::vector<std::string>& argv) {
  if (!Startable(path)) return ProgramExit{};
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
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
    return ProgramExit{};
  }
  if (terminal_) terminal_->Suspend_For_Child();
  pid_t pid;
  int rc = posix_spawn(&pid, path.c_str(), nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  ProgramExit result;
  if (rc == 0) {
    result.Started = true;
    int status = 0;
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
    result.Status = -1;  // its end could not be seen
    if (reaped) {
      if (WIFEXITED(status))
        result.Status = WEXITSTATUS(status);
      else if (WIFSIGNALED(status))
        result.Status = 128 + WTERMSIG(status);
    }
  }
  if (terminal_) terminal_->Resume_After_Child();
  return result;
}

}  // namespace wirlo

#include "platform/posix/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <string>

#include "platform/testing/scoped_temp_dir.h"

namespace wirlo {
namespace {

// A viewer script that records its arguments and exits with a given status.
void Write_Viewer(const ScopedTempDir& dir, const std::string& name, int status) {
  dir.Write(name, "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > args.txt\nexit " +
                      std::to_string(status) + "\n");
  chmod(dir.File(name).c_str(), 0755);
}

TEST(PosixProcess, RunsTheViewerFoundByItsDosName) {
  struct Case {
    const char* name;
    const char* on_disk;  // "" for no file
    bool executable;
    const char* asked;
    int status;
  } cases[] = {
      {"exact name", "PHOTO.DRV", true, "PHOTO.DRV", 0},
      {"lower case on disk", "photo.drv", true, "PHOTO.DRV", 3},
      {"missing", "", true, "PHOTO.DRV", -1},
      {"not executable", "PHOTO.DRV", false, "PHOTO.DRV", -1},
      {"a path is refused", "PHOTO.DRV", true, "./PHOTO.DRV", -1},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    dir.Enter();
    if (*c.on_disk) {
      Write_Viewer(dir, c.on_disk, c.status < 0 ? 0 : c.status);
      if (!c.executable) chmod(dir.File(c.on_disk).c_str(), 0644);
    }
    PosixProcessStarter starter(nullptr);
    int status = starter.Run_Program(c.asked, {"PHOTO.DRV", "RIN12.GIF"});
    EXPECT_EQ(status, c.status) << c.name;
    if (c.status >= 0) {
      // No shell between: the argument vector arrives as given.
      EXPECT_EQ(dir.Read("args.txt"), std::string("./") + c.on_disk + "|RIN12.GIF|") << c.name;
    } else {
      EXPECT_EQ(dir.Read("args.txt"), "") << c.name;
    }
  }
}

TEST(PosixProcess, ViewerStartsWithDefaultSignals) {
  ScopedTempDir dir;
  dir.Enter();
  // The viewer records the mask of signals it ignores.
  dir.Write("PHOTO.DRV", "#!/bin/sh\ngrep SigIgn /proc/$$/status > ignored.txt\n");
  chmod(dir.File("PHOTO.DRV").c_str(), 0755);
  struct sigaction ignore, old;
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ignore.sa_flags = 0;
  sigaction(SIGPIPE, &ignore, &old);
  PosixProcessStarter starter(nullptr);
  int status = starter.Run_Program("PHOTO.DRV", {"PHOTO.DRV", "x"});
  sigaction(SIGPIPE, &old, nullptr);
  ASSERT_EQ(status, 0);
  std::string line = dir.Read("ignored.txt");
  ASSERT_EQ(line.substr(0, 7), "SigIgn:") << line;
  unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u) << line;
}

TEST(PosixProcess, ArgumentsAreNotInterpretedByAShell) {
  ScopedTempDir dir;
  dir.Enter();
  Write_Viewer(dir, "PHOTO.DRV", 0);
  PosixProcessStarter starter(nullptr);
  EXPECT_EQ(starter.Run_Program("PHOTO.DRV", {"PHOTO.DRV", "$(touch pwned) ; *"}), 0);
  EXPECT_EQ(dir.Read("args.txt"), "./PHOTO.DRV|$(touch pwned) ; *|");
  EXPECT_EQ(dir.Read("pwned"), "");
}

}  // namespace
}  // namespace wirlo

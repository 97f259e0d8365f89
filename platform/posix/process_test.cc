#include "platform/posix/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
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
    ProgramExit run = starter.Run_Program(c.asked, {"PHOTO.DRV", "RIN12.GIF"});
    EXPECT_EQ(run.Started, c.status >= 0) << c.name;
    if (c.status >= 0) {
      EXPECT_EQ(run.Status, c.status) << c.name;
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
  ProgramExit run = starter.Run_Program("PHOTO.DRV", {"PHOTO.DRV", "x"});
  sigaction(SIGPIPE, &old, nullptr);
  ASSERT_TRUE(run.Started);
  ASSERT_EQ(run.Status, 0);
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
  EXPECT_TRUE(starter.Run_Program("PHOTO.DRV", {"PHOTO.DRV", "$(touch pwned) ; *"}).Started);
  EXPECT_EQ(dir.Read("args.txt"), "./PHOTO.DRV|$(touch pwned) ; *|");
  EXPECT_EQ(dir.Read("pwned"), "");
}

// Files this system cannot start count as not started, so the caller can
// turn to another program: a DOS program (MZ bytes with the run bit), bytes
// the kernel refuses (ENOEXEC), a folder, a FIFO.
TEST(PosixProcess, WhatCannotRunIsNotStarted) {
  struct Case {
    const char* name;
    std::function<void(const ScopedTempDir&)> make;
    bool started;
  } cases[] = {
      {"DOS program",
       [](const ScopedTempDir& dir) {
         std::string dos(512, '\0');
         dos[0] = 'M';
         dos[1] = 'Z';
         dos[0x3C] = '\x80';
         dir.Write("PHOTO.DRV", dos);
       },
       false},
      {"no format the kernel knows",
       [](const ScopedTempDir& dir) { dir.Write("PHOTO.DRV", std::string("\x01\x02\x03\x04", 4)); },
       false},
      {"a folder", [](const ScopedTempDir& dir) { mkdir(dir.File("PHOTO.DRV").c_str(), 0755); },
       false},
      {"a FIFO", [](const ScopedTempDir& dir) { mkfifo(dir.File("PHOTO.DRV").c_str(), 0755); },
       false},
      {"a script", [](const ScopedTempDir& dir) { dir.Write("PHOTO.DRV", "#!/bin/sh\nexit 4\n"); },
       true},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    dir.Enter();
    c.make(dir);
    chmod(dir.File("PHOTO.DRV").c_str(), 0755);
    PosixProcessStarter starter(nullptr);
    EXPECT_EQ(starter.Run_Program("PHOTO.DRV", {"PHOTO.DRV", "~RIN12.GIF"}).Started, c.started)
        << c.name;
  }
}

// The installed program is the one beside the program's own file, whatever
// the current folder holds and whatever PATH says.
TEST(PosixProcess, RunsTheProgramInstalledBesideItself) {
  ScopedTempDir dir;
  mkdir(dir.File("bin").c_str(), 0755);
  mkdir(dir.File("data").c_str(), 0755);
  dir.Write("bin/wirlo-photo", "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > viewed.txt\nexit 5\n");
  chmod(dir.File("bin/wirlo-photo").c_str(), 0755);
  // A look-alike in the current folder and along PATH is never run.
  dir.Write("data/wirlo-photo", "#!/bin/sh\ntouch wrong\n");
  chmod(dir.File("data/wirlo-photo").c_str(), 0755);
  const char* old_path = getenv("PATH");
  std::string saved_path = old_path ? old_path : "";
  setenv("PATH", dir.File("data").c_str(), 1);
  dir.Enter();
  ASSERT_EQ(chdir("data"), 0);

  PosixProcessStarter beside(nullptr, dir.File("bin/wirlo"));
  ProgramExit run = beside.Run_Installed_Program("wirlo-photo", {"wirlo-photo", "~RIN12.GIF"});
  EXPECT_TRUE(run.Started);
  EXPECT_EQ(run.Status, 5);
  EXPECT_EQ(dir.Read("data/viewed.txt"), dir.File("bin/wirlo-photo") + "|~RIN12.GIF|");

  PosixProcessStarter nowhere(nullptr, "wirlo");  // no folder: nothing is looked up
  EXPECT_FALSE(nowhere.Run_Installed_Program("wirlo-photo", {"wirlo-photo", "x"}).Started);
  PosixProcessStarter elsewhere(nullptr, dir.File("data/sub/wirlo"));
  EXPECT_FALSE(elsewhere.Run_Installed_Program("wirlo-photo", {"wirlo-photo", "x"}).Started);
  EXPECT_FALSE(beside.Run_Installed_Program("../data/wirlo-photo", {"x"}).Started);
  setenv("PATH", saved_path.c_str(), 1);
  EXPECT_EQ(dir.Read("data/wrong"), "");
}

}  // namespace
}  // namespace wirlo

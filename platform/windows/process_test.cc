#include "platform/windows/process.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/program_path.h"
#include "platform/testing/scoped_temp_dir.h"
#include "platform/windows/wide_string.h"

namespace wirlo {
namespace {

// A real program to start: a copy of this test program, which with the
// arguments below runs no test and ends at once.
void Copy_Test_Program(const std::string& to) {
  ASSERT_TRUE(CopyFileW(Wide(Program_Path(nullptr)).c_str(), Wide(to).c_str(), FALSE));
}

const std::vector<std::string> No_Tests = {"viewer", "--gtest_filter=-*", "--gtest_brief=1"};

// A DOS program (MZ without a PE header) is not started but reported as
// such, so the caller can turn to the installed viewer; a Windows program
// of that name is.
TEST(WindowsProcess, RunsTheFoldersProgramUnlessItIsForDos) {
  ScopedTempDir dir;
  dir.Enter();
  WindowsProcessStarter starter(nullptr);
  EXPECT_FALSE(starter.Run_Program("PHOTO.DRV", No_Tests).Started) << "missing";

  std::string dos(512, '\0');
  dos[0] = 'M';
  dos[1] = 'Z';
  dos[0x3C] = '\x80';
  dir.Write("PHOTO.DRV", dos);
  EXPECT_FALSE(starter.Run_Program("PHOTO.DRV", No_Tests).Started) << "DOS program";

  ASSERT_TRUE(DeleteFileW(L"PHOTO.DRV"));
  Copy_Test_Program(dir.File("PHOTO.DRV"));
  ProgramExit run = starter.Run_Program("PHOTO.DRV", No_Tests);
  EXPECT_TRUE(run.Started);
  EXPECT_EQ(run.Status, 0);
  EXPECT_FALSE(starter.Run_Program(".\\PHOTO.DRV", No_Tests).Started) << "a path is refused";
}

// The installed viewer is NAME.exe beside the program's own file, whatever
// the current folder is.
TEST(WindowsProcess, RunsTheProgramInstalledBesideItself) {
  ScopedTempDir dir;
  ASSERT_TRUE(CreateDirectoryW(Wide(dir.File("bin")).c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(Wide(dir.File("data")).c_str(), nullptr));
  Copy_Test_Program(dir.File("bin/wirlo-photo.exe"));
  dir.Enter();
  ASSERT_TRUE(SetCurrentDirectoryW(L"data"));

  WindowsProcessStarter beside(nullptr, dir.File("bin/wirlo.exe"));
  ProgramExit run = beside.Run_Installed_Program("wirlo-photo", No_Tests);
  EXPECT_TRUE(run.Started);
  EXPECT_EQ(run.Status, 0);
  WindowsProcessStarter elsewhere(nullptr, dir.File("data/wirlo.exe"));
  EXPECT_FALSE(elsewhere.Run_Installed_Program("wirlo-photo", No_Tests).Started);
  WindowsProcessStarter no_folder(nullptr, "wirlo.exe");
  EXPECT_FALSE(no_folder.Run_Installed_Program("wirlo-photo", No_Tests).Started);
}

}  // namespace
}  // namespace wirlo

/*
 * Checks that Enter_Folder really moves the process into a folder whose name no single code page
 * can hold, and that a failure leaves the current folder alone and reads as on Linux. Both tests
 * work inside a temp folder, which returns to the earlier current folder when it goes.
 */
#include "platform/working_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/testing/scoped_temp_dir.h"
#include "platform/windows/wide_string.h"

namespace wirlo {
namespace {

std::wstring Current_Folder() {
  // Asked with no buffer, the call gives the size needed; the second call gives the length without
  // the final null.
  std::vector<wchar_t> path(GetCurrentDirectoryW(0, nullptr) + 1);
  DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data());
  return std::wstring(path.data(), n);
}

// Letters no single ANSI code page holds together.
const char* const Folder_Name = "Familie M\xC3\xBCller \xE5\xAE\xB6\xE8\xB0\xB1";

TEST(WindowsWorkingFolderTest, EntersFolderNamedOutsideTheCodePageByPathAndRelatively) {
  ScopedTempDir dir;
  dir.Enter();
  ASSERT_TRUE(CreateDirectoryW(Wide(Folder_Name).c_str(), nullptr));
  const std::wstring inside = L"\\" + Wide(Folder_Name);

  Status entered = Enter_Folder(dir.File(Folder_Name));
  ASSERT_TRUE(entered.Ok()) << entered.Message;
  std::wstring now = Current_Folder();
  // Just the end is compared, as the temp path before it may be spelled differently; the leading
  // backslash makes it a whole folder name.
  EXPECT_EQ(now.substr(now.size() - inside.size()), inside);

  ASSERT_TRUE(Enter_Folder("..").Ok());
  entered = Enter_Folder(Folder_Name);
  ASSERT_TRUE(entered.Ok()) << entered.Message;
  now = Current_Folder();
  EXPECT_EQ(now.substr(now.size() - inside.size()), inside);
  EXPECT_TRUE(entered.Message.empty());
}

TEST(WindowsWorkingFolderTest, GivesTheReasonAsOnLinuxWhenThereIsNoSuchFolder) {
  ScopedTempDir dir;
  dir.Enter();
  const std::wstring before = Current_Folder();
  // The length 3 keeps the NUL and the b. Wide turns such a name into an empty string, which
  // Enter_Folder answers with ENOENT, so no folder "a" is tried.
  for (const std::string& name : {std::string(Folder_Name), std::string("a\0b", 3)}) {
    Status entered = Enter_Folder(name);
    EXPECT_EQ(entered.Kind, Fault::Not_Found);
    EXPECT_EQ(entered.Message, "No such file or directory");
    EXPECT_EQ(Current_Folder(), before);
  }
}

}  // namespace
}  // namespace wirlo

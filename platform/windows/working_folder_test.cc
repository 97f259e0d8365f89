#include "platform/working_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/testing/scoped_temp_dir.h"
#include "platform/wide_text.h"

namespace wirlo {
namespace {

std::wstring Wide(const std::string& text) {
  std::u16string wide = Utf8_To_Utf16(text);
  return std::wstring(wide.begin(), wide.end());
}

std::wstring Current_Folder() {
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
  std::string reason;

  ASSERT_TRUE(Enter_Folder(dir.File(Folder_Name), reason)) << reason;
  std::wstring now = Current_Folder();
  EXPECT_EQ(now.substr(now.size() - inside.size()), inside);

  ASSERT_TRUE(Enter_Folder("..", reason)) << reason;
  ASSERT_TRUE(Enter_Folder(Folder_Name, reason)) << reason;
  now = Current_Folder();
  EXPECT_EQ(now.substr(now.size() - inside.size()), inside);
  EXPECT_TRUE(reason.empty());
}

TEST(WindowsWorkingFolderTest, GivesTheReasonAsOnLinuxWhenThereIsNoSuchFolder) {
  ScopedTempDir dir;
  dir.Enter();
  const std::wstring before = Current_Folder();
  for (const std::string& name : {std::string(Folder_Name), std::string("a\0b", 3)}) {
    std::string reason;
    EXPECT_FALSE(Enter_Folder(name, reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_EQ(Current_Folder(), before);
  }
}

}  // namespace
}  // namespace wirlo

/*
 * Checks the path helpers as pure string functions: no file or folder named here needs to exist.
 * Backslash cases ask Folder_Separators() first, so the same tests hold on POSIX and Windows.
 */
#include "platform/path_name.h"

#include <gtest/gtest.h>

#include <cstring>

namespace wirlo {
namespace {

TEST(PathName, AFileBesideTheProgramOnlyWhenTheProgramNamesItsFolder) {
  struct Case {
    const char* program;
    const char* name;
    const char* path;
  } cases[] = {
      {"/usr/bin/wirlo", "wirlo-photo", "/usr/bin/wirlo-photo"},
      {"./wirlo", "wirlo-photo", "./wirlo-photo"},
      {"wirlo", "wirlo-photo", ""},  // found along PATH: no folder to look in
      {"", "wirlo-photo", ""},
      {"/usr/bin/wirlo", "", ""},
      {"/usr/bin/wirlo", "../sbin/wirlo-photo", ""},
      {"/usr/bin/wirlo", "C:wirlo-photo", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Beside_Program(c.program, c.name), c.path) << c.program << " + " << c.name;
  // Where only "/" separates, File_Name_Start finds no folder in this program path and the result
  // would be "".
  if (std::strchr(Folder_Separators(), '\\') != nullptr) {
    EXPECT_EQ(Beside_Program("C:\\Wirlo\\wirlo.exe", "wirlo-photo.exe"),
              "C:\\Wirlo\\wirlo-photo.exe");
    EXPECT_EQ(Beside_Program("C:\\Wirlo\\wirlo.exe", "sub\\wirlo-photo.exe"), "");
  }
}

TEST(PathName, BareNamesHoldNoFolderOrDrive) {
  EXPECT_TRUE(Is_Bare_Name("PHOTO.DRV"));
  EXPECT_FALSE(Is_Bare_Name(""));
  EXPECT_FALSE(Is_Bare_Name("./PHOTO.DRV"));
  EXPECT_FALSE(Is_Bare_Name("C:PHOTO.DRV"));
  // Bare exactly where the backslash is no separator.
  EXPECT_EQ(Is_Bare_Name("sub\\PHOTO.DRV"), std::strchr(Folder_Separators(), '\\') == nullptr);
}

TEST(PathName, HomeFolderOnlyForALeadingTildeSlash) {
  EXPECT_EQ(With_Home_Folder("~/a.log", "/home/ann"), "/home/ann/a.log");
  // The home folder's own final slash is dropped, since the name's slash is kept: no "//".
  EXPECT_EQ(With_Home_Folder("~/a.log", "/home/ann/"), "/home/ann/a.log");
  EXPECT_EQ(With_Home_Folder("~/a.log", ""), "~/a.log");
  // The "~/" here sits at index 1, and only index 0 counts.
  EXPECT_EQ(With_Home_Folder("a~/b.log", "/home/ann"), "a~/b.log");
  EXPECT_EQ(With_Home_Folder("~ann/a.log", "/home/ann"), "~ann/a.log");
}

}  // namespace
}  // namespace wirlo

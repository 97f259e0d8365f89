/*
 * Checks Home_Folder with an absolute, a relative and an unset HOME, comparing the last two with
 * the password entry. It changes the real environment of the test process and puts a saved HOME
 * back at the end.
 */
#include "platform/native_services.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace wirlo {
namespace {

// $HOME when it is an absolute path, else the password entry's folder.
TEST(PosixHomeFolder, HomeElseThePasswordEntry) {
  const char* saved = getenv("HOME");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string old = saved != nullptr ? saved : "";
  struct passwd* entry = getpwuid(getuid());
  const std::string from_entry = entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";

  setenv("HOME", "/home/ann", 1);
  EXPECT_EQ(Home_Folder(), "/home/ann");
  setenv("HOME", "relative/home", 1);
  EXPECT_EQ(Home_Folder(), from_entry.empty() || from_entry[0] != '/' ? "" : from_entry);
  unsetenv("HOME");
  EXPECT_EQ(Home_Folder(), from_entry.empty() || from_entry[0] != '/' ? "" : from_entry);

  if (saved != nullptr) setenv("HOME", old.c_str(), 1);
}

}  // namespace
}  // namespace wirlo

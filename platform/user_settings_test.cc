/*
 * Checks the two path rules as plain string functions, each over a table of inputs and expected
 * paths, so neither test depends on the environment it runs in.
 */
#include "platform/user_settings.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

TEST(UserSettingsFileTest, XdgConfigHomeElseDotConfigInHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* file;
  } cases[] = {
      {"/cfg", "/home/ann", "/cfg/wirlo/wirlo.PRM"},
      {"/cfg/", "/home/ann", "/cfg/wirlo/wirlo.PRM"},
      {nullptr, "/home/ann", "/home/ann/.config/wirlo/wirlo.PRM"},
      {"", "/home/ann", "/home/ann/.config/wirlo/wirlo.PRM"},
      {"cfg", "/home/ann", "/home/ann/.config/wirlo/wirlo.PRM"},  // a relative path is ignored
      {"/cfg", nullptr, "/cfg/wirlo/wirlo.PRM"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    // The message shows a null input as (unset), which tells it apart from an empty string.
    EXPECT_EQ(Xdg_Settings_File(c.xdg, c.home), c.file)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

// Covers a folder with and without a final backslash, and the two inputs that give no path. The
// bytes C3 BC are one UTF-8 letter and must come through unchanged.
TEST(UserSettingsFileTest, WirloInAppData) {
  struct Case {
    const char* appdata;
    const char* file;
  } cases[] = {
      {"C:\\Users\\J\xc3\xbcrgen\\AppData\\Roaming",
       "C:\\Users\\J\xc3\xbcrgen\\AppData\\Roaming\\Wirlo\\wirlo.PRM"},
      {"D:\\Profiles\\ann\\", "D:\\Profiles\\ann\\Wirlo\\wirlo.PRM"},
      {"", ""},
      {nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(App_Data_Settings_File(c.appdata), c.file) << (c.appdata ? c.appdata : "(unset)");
}

}  // namespace
}  // namespace wirlo

// A whole run of the program over fake services, with the screens and
// popups kept as they stood at every key read. A case of a table makes a
// fresh ShellRun; a TEST_F of ShellTest has one.
#ifndef WIRLO_SHELL_SHELL_TEST_SUPPORT_H_
#define WIRLO_SHELL_SHELL_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/frames.h"
#include "platform/testing/fake_platform.h"
#include "platform/testing/screen_record.h"
#include "shell/wirlo.h"

namespace wirlo {

constexpr const char* Program_Path = "/opt/wirlo";
constexpr const char* Settings_Path = "/opt/wirlo.PRM";
constexpr const char* Quiet_Settings = "------yy-";  // no welcome, no instructions question

struct ShellRun : ScreenRecord {
  ShellRun() {
    fake.keys.on_key = [this](int) { Keep(grid); };
    fake.files.Put(Settings_Path, Quiet_Settings);
    fake.clock.now = LocalTime{1994, 7, 3, 14, 5, 9};
  }
  int Run(const std::string& keys) {
    fake.keys.Type(keys);
    return Run_Wirlo(app, Program_Path);
  }
  static std::string Padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
  }

  FakePlatform fake;
  ScreenGrid grid;
  RunContext app{fake.platform, grid};
};

struct ShellTest : ::testing::Test, ShellRun {
  using ShellRun::Run;  // not the Test's own
};

}  // namespace wirlo

#endif  // WIRLO_SHELL_SHELL_TEST_SUPPORT_H_

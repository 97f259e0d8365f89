// A whole run of the program over fake services, with the screen kept as it
// stood at every key read.
#ifndef WIRLO_SHELL_SHELL_TEST_SUPPORT_H_
#define WIRLO_SHELL_SHELL_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/frames.h"
#include "platform/testing/fake_platform.h"
#include "shell/wirlo.h"

namespace wirlo {

constexpr const char* Program_Path = "/opt/wirlo";
constexpr const char* Settings_Path = "/opt/wirlo.PRM";
constexpr const char* Quiet_Settings = "------yy-";  // no welcome, no instructions question

struct ShellTest : ::testing::Test {
  ShellTest() {
    fake.keys.on_key = [this](int) { screens.push_back(grid); };
    fake.files.Put(Settings_Path, Quiet_Settings);
    fake.clock.now = LocalTime{1994, 7, 3, 14, 5, 9};
  }
  int Run(const std::string& keys) {
    fake.keys.Type(keys);
    return Run_Wirlo(app, Program_Path);
  }
  // The text at a row and column in one of the kept screens.
  std::string At(size_t screen, int row, int column, int length) const {
    return screen < screens.size() ? screens[screen].Text_At(row, column, length) : "<no screen>";
  }
  // How many kept screens show the text at that place.
  int Seen(int row, int column, const std::string& text) const {
    int n = 0;
    for (const ScreenGrid& s : screens)
      n += s.Text_At(row, column, static_cast<int>(text.size())) == text;
    return n;
  }
  // The error popup's text line (37 columns) in one of the kept screens.
  std::string Error_Text(size_t screen) const { return At(screen, 12, 20, 37); }
  static std::string Padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
  }

  FakePlatform fake;
  ScreenGrid grid;
  RunContext app{fake.platform, grid};
  std::vector<ScreenGrid> screens;  // the screen at each key read
};

}  // namespace wirlo

#endif  // WIRLO_SHELL_SHELL_TEST_SUPPORT_H_

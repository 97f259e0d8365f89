#include <gtest/gtest.h>
#include <windows.h>
// The shell's declarations need windows.h before them.
#include <shellapi.h>

#include <random>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/windows/wide_string.h"

namespace wirlo {
namespace {

// The command line as the shell's own routine splits it.
std::vector<std::string> Shell_Split(const std::string& line) {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(Wide(line).c_str(), &count);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(Narrow(args[i]));
  LocalFree(args);
  return out;
}

TEST(WindowsCommandLineSplit, GivesBackEveryArgument) {
  const std::vector<std::vector<std::string>> cases = {
      {"PHOTO.DRV", "~RIN12.GIF"},
      {"PHOTO.DRV", "~MY PICTURE.GIF"},
      {"PHOTO.DRV", ""},
      {"PHOTO.DRV", "say \"hi\""},
      {"PHOTO.DRV", "C:\\my dir\\"},
      {"PHOTO.DRV", "x\\\"y", "\\\\server\\share\\a b"},
      {"PHOTO.DRV", "~M\xc3\xbcller.gif"},
  };
  for (const auto& argv : cases) EXPECT_EQ(Shell_Split(Windows_Command_Line(argv)), argv);
}

// The program's own split agrees with the shell's on lines of the
// characters that matter (a program name without a leading blank: the
// shell puts the program's path in for a line that starts with one).
TEST(WindowsCommandLineSplit, AgreesWithTheShell) {
  const char alphabet[] = {'a', ' ', '\t', '\\', '"', 'b'};
  std::mt19937 random(18);
  for (int n = 0; n < 5000; ++n) {
    std::string line = n % 2 ? "\"C:\\Wirlo 1\\wirlo.exe\"" : "wirlo.exe";
    const int length = static_cast<int>(random() % 14);
    for (int i = 0; i < length; ++i) line.push_back(alphabet[random() % sizeof alphabet]);
    ASSERT_EQ(Split_Windows_Command_Line(line), Shell_Split(line)) << "line: " << line;
  }
}

}  // namespace
}  // namespace wirlo

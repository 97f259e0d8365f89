#include <gtest/gtest.h>
#include <windows.h>
// The shell's declarations need windows.h before them.
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/wide_text.h"

namespace wirlo {
namespace {

// The command line as Windows splits it again.
std::vector<std::string> Split(const std::string& line) {
  std::u16string wide = Utf8_To_Utf16(line);
  int count = 0;
  wchar_t** args = CommandLineToArgvW(reinterpret_cast<const wchar_t*>(wide.c_str()), &count);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    std::wstring arg = args[i];
    out.push_back(Utf16_To_Utf8(std::u16string(arg.begin(), arg.end())));
  }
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
  for (const auto& argv : cases) EXPECT_EQ(Split(Windows_Command_Line(argv)), argv);
}

}  // namespace
}  // namespace wirlo

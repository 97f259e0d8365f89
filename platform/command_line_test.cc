/*
 * Checks the quoting and the splitting of Windows command lines, each against a table of exact
 * results, and then the two together. The last test feeds the quoted line straight to the
 * splitter, so it catches the two disagreeing even where neither table has the case.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

TEST(WindowsCommandLine, QuotesOnlyWhatTheSplittingNeeds) {
  struct Case {
    std::vector<std::string> argv;
    const char* line;
  };
  const Case cases[] = {
      {{"PHOTO.DRV", "~RIN12.GIF"}, "PHOTO.DRV ~RIN12.GIF"},
      {{"PHOTO.DRV", "~MY PICTURE.GIF"}, "PHOTO.DRV \"~MY PICTURE.GIF\""},
      {{"a", ""}, "a \"\""},
      {{"a", "say \"hi\""}, "a \"say \\\"hi\\\"\""},
      {{"a", "C:\\dir\\"}, "a C:\\dir\\"},
      {{"a", "C:\\my dir\\"}, "a \"C:\\my dir\\\\\""},
      {{"a", "x\\\"y"}, "a \"x\\\\\\\"y\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Windows_Command_Line(c.argv), c.line);
}

TEST(WindowsCommandLine, SplitsAsWindowsDoes) {
  struct Case {
    const char* line;
    std::vector<std::string> argv;
  };
  // In the row with three quotes before the a, the first opens, the next two give a literal quote
  // and close, and the quote at the end opens again with nothing after it.
  const Case cases[] = {
      {"wirlo.exe", {"wirlo.exe"}},
      {"", {""}},
      {"wirlo.exe C:\\PAF\\SMITH", {"wirlo.exe", "C:\\PAF\\SMITH"}},
      {"  wirlo.exe", {"", "wirlo.exe"}},
      {"wirlo.exe \t a  \t b ", {"wirlo.exe", "a", "b"}},
      // Explorer quotes the program and a dropped folder with a space.
      {"\"C:\\Wirlo 1\\wirlo.exe\" \"C:\\My Data\\PAF\"",
       {"C:\\Wirlo 1\\wirlo.exe", "C:\\My Data\\PAF"}},
      {"\"C:\\a\\\"x y", {"C:\\a\\", "x", "y"}},  // no escapes in the name
      {"\"C:\\unclosed name", {"C:\\unclosed name"}},
      {"p a\"b c\"d e", {"p", "ab cd", "e"}},
      {"p \"\"", {"p", ""}},
      {"p \"\" \"\"", {"p", "", ""}},
      {"p \"unclosed arg", {"p", "unclosed arg"}},
      {"p C:\\dir\\", {"p", "C:\\dir\\"}},
      {"p \"C:\\my dir\\\\\"", {"p", "C:\\my dir\\"}},
      {"p a\\\\\\\"b", {"p", "a\\\"b"}},     // 2n+1 backslashes: n and a quote
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},   // 2n: n, and the quote opens
      {"p a\\\\b", {"p", "a\\\\b"}},         // not before a quote: as they are
      {"p \"a\"\"b c", {"p", "a\"b", "c"}},  // "" inside quotes: a quote, and closed
      {"p \"\"\"a\"", {"p", "\"a"}},
      {"p \"a\"\"\"b\"", {"p", "a\"b"}},
      {"p m\xc3\xbcller \"\xe2\x95\x90 x\"", {"p", "m\xc3\xbcller", "\xe2\x95\x90 x"}},
  };
  // The line is printed on failure, since the rows are hard to tell apart by their arguments.
  for (const Case& c : cases)
    EXPECT_EQ(Split_Windows_Command_Line(c.line), c.argv) << "line: " << c.line;
}

TEST(WindowsCommandLine, SplittingGivesBackWhatWasQuoted) {
  // Besides plain names these hold an empty argument, quotes alone, a tab, backslashes at the end
  // and UTF-8 bytes.
  const std::vector<std::vector<std::string>> cases = {
      {"PHOTO.DRV", "~RIN12.GIF"},
      {"PHOTO.DRV", "~MY PICTURE.GIF"},
      {"PHOTO.DRV", ""},
      {"PHOTO.DRV", "say \"hi\""},
      {"PHOTO.DRV", "C:\\my dir\\"},
      {"PHOTO.DRV", "x\\\"y", "\\\\server\\share\\a b"},
      {"PHOTO.DRV", "\"\"\"", "a\tb", "\\\\\""},
      {"PHOTO.DRV", "~M\xc3\xbcller.gif"},
  };
  for (const auto& argv : cases)
    EXPECT_EQ(Split_Windows_Command_Line(Windows_Command_Line(argv)), argv);
}

}  // namespace
}  // namespace wirlo

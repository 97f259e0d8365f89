/*
 * Checks Parse_Wirlo_Arguments alone, with tables of argument lists and the result each must give.
 * No folder is entered and nothing is printed, so the folders named need not exist.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

// The two rows with "--" show that words after it lose their meaning as options: "--help" becomes
// the folder and Help stays false.
TEST(WirloArgumentsTest, ParsesHelpVersionAndOneFolder) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* folder;
    bool help, version;
    const char* error;  // "" when sound
  };
  const Case cases[] = {
      {"none", {}, "", false, false, ""},
      {"folder", {"/home/ann/paf/smith"}, "/home/ann/paf/smith", false, false, ""},
      {"help", {"--help"}, "", true, false, ""},
      {"short help", {"-h"}, "", true, false, ""},
      {"version", {"--version"}, "", false, true, ""},
      {"a lone dash is a folder", {"-"}, "-", false, false, ""},
      {"folder after --", {"--", "-odd"}, "-odd", false, false, ""},
      {"help after --", {"--", "--help"}, "--help", false, false, ""},
      {"unknown option", {"-x"}, "", false, false, "unknown option -x"},
      {"unknown long option", {"smith", "--verbose"}, "", false, false, "unknown option --verbose"},
      {"two folders", {"a", "b"}, "", false, false, "only one database folder can be given"},
      {"empty folder", {""}, "", false, false, "the folder name is empty"},
  };
  for (const Case& c : cases) {
    WirloArguments arguments;
    EXPECT_EQ(Parse_Wirlo_Arguments(c.args, arguments), c.error) << c.name;
    // After a complaint the fields are not compared, as they keep what was parsed before it:
    // {"smith", "--verbose"} leaves "smith" in Folder although the row says "".
    if (*c.error != '\0') continue;
    EXPECT_EQ(arguments.Folder, c.folder) << c.name;
    EXPECT_EQ(arguments.Help, c.help) << c.name;
    EXPECT_EQ(arguments.Version, c.version) << c.name;
  }
}

// The rows also fix that the case of the value does not matter, that the last of two encodings
// wins, and that an option without a value differs from one with an empty value.
TEST(WirloArgumentsTest, TakesTheLogEncoding) {
  struct Case {
    std::vector<std::string> args;
    std::optional<LogEncoding> encoding;
    const char* error;  // "" when sound
  };
  const Case cases[] = {
      {{}, std::nullopt, ""},
      {{"--log-encoding=utf-8"}, LogEncoding::Utf8, ""},
      {{"--log-encoding=UTF-8", "smith"}, LogEncoding::Utf8, ""},
      {{"--log-encoding", "cp437"}, LogEncoding::Cp437, ""},
      {{"--log-encoding=utf-8", "--log-encoding=cp437"}, LogEncoding::Cp437, ""},
      {{"--log-encoding=latin1"},
       std::nullopt,
       "the log encoding is utf-8 or cp437, not \"latin1\""},
      {{"--log-encoding="}, std::nullopt, "the log encoding is utf-8 or cp437, not \"\""},
      {{"--log-encoding"}, std::nullopt, "option --log-encoding needs utf-8 or cp437"},
      {{"--", "--log-encoding=utf-8"}, std::nullopt, ""},  // a folder of that name
  };
  for (const Case& c : cases) {
    WirloArguments arguments;
    // These rows have no name, so a failure shows the number of arguments instead; several rows
    // share a number.
    EXPECT_EQ(Parse_Wirlo_Arguments(c.args, arguments), c.error) << c.args.size();
    if (*c.error != '\0') continue;
    EXPECT_EQ(arguments.Log_Encoding, c.encoding) << c.args.size();
  }
}

}  // namespace
}  // namespace wirlo

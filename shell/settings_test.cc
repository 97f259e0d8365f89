/*
 * Checks how the settings file is named, found, read and compared. The tests of Read_Settings fill
 * a fresh fake file system, pass the program path /opt/wirlo and look at the Settings returned.
 * The naming rule of the first test decides where the others must put their file, /opt/wirlo.PRM.
 * A value is a character code from 0 to 255, -1 for a place past the end of the file, or 0 when no
 * file could be opened.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/fake_platform.h"

namespace wirlo {
namespace {

// The fourth character from the end of the file name decides. In "wirlo.exe" it is the dot, so the
// last three characters are replaced; in "w.ab" it is the w, so .PRM is appended. The empty path
// checks that the length is tested before that character is looked at.
TEST(SettingsFileNameTest, ReplacesAThreeLetterExtensionElseAppendsPRM) {
  struct Case {
    const char* path;
    const char* name;
  } cases[] = {
      {"C:\\GEN\\Wirlo.EXE", "C:\\GEN\\Wirlo.PRM"},
      {"/usr/local/bin/wirlo", "/usr/local/bin/wirlo.PRM"},
      {"/opt/wirlo.exe", "/opt/wirlo.PRM"},
      {"/opt/wirlo.bin/wirlo", "/opt/wirlo.bin/wirlo.PRM"},  // a dot in the folder only
      {"/opt/w.ab", "/opt/w.ab.PRM"},
      {"/opt/.abc", "/opt/.PRM"},
      {"", ".PRM"},
  };
  for (const Case& c : cases) EXPECT_EQ(Settings_File_Name(c.path), c.name) << c.path;
}

// CR LF counts as one character: eight y and CR LF make 8 + 1 = 9 values, the last a line feed. A
// CR with no LF after it stays, even as the last byte.
TEST(ReadSettingsTest, ReadsNineCharactersAsDosText) {
  struct Case {
    const char* name;
    bool present;
    // The Ctrl-Z literal is written in two parts because c and d are hex digits and would
    // otherwise be read as part of the \x1a escape.
    std::string content;
    int values[9];
  } cases[] = {
      {"no file", false, "", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"W", true, "W", {'W', -1, -1, -1, -1, -1, -1, -1, -1}},
      {"eight y and CR LF", true, "yyyyyyyy\r\n", {'y', 'y', 'y', 'y', 'y', 'y', 'y', 'y', '\n'}},
      {"w and CR LF", true, "w\r\n", {'w', '\n', -1, -1, -1, -1, -1, -1, -1}},
      {"short file", true, "wxn", {'w', 'x', 'n', -1, -1, -1, -1, -1, -1}},
      {"empty file", true, "", {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"only nine read", true, "abcdefghijkl", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}},
      {"Ctrl-Z ends it",
       true,
       "ab\x1a"
       "cd",
       {'a', 'b', -1, -1, -1, -1, -1, -1, -1}},
      {"lone CR kept", true, "a\rb", {'a', '\r', 'b', -1, -1, -1, -1, -1, -1}},
      {"CR at the end", true, "a\r", {'a', '\r', -1, -1, -1, -1, -1, -1, -1}},
      {"high byte", true, "\xE9", {0xE9, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files;
    if (c.present) files.Put("/opt/wirlo.PRM", c.content);
    files.Put("wirlo.PRM", "yyyyyyyyy");  // the current directory is not searched
    Settings settings = Read_Settings(files, "/opt/wirlo");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(settings.Values[i], c.values[i]) << "character " << i + 1;
    // No handle may stay open, whether the file was read or was not there.
    EXPECT_EQ(files.Open_Handles(), 0);
  }
}

// Options stand on the lines after the first; the nine characters are read
// as always, so a file without options means what it meant.
TEST(ReadSettingsTest, OptionsOnTheLinesAfterTheFirst) {
  // In the case with a line end as ninth character, that one LF is both the ninth value and the
  // end of the first line, so the option after it still counts. In the 4 KiB case the first line
  // takes 10 bytes and the # line with its LF 4097, so the option starts at offset 4107, beyond
  // the 4096 bytes that are read.
  struct Case {
    const char* name;
    std::string content;
    LogEncoding encoding;
    int ninth;  // the export delimiter, read as before
  } cases[] = {
      {"nine characters alone", "------yy,", LogEncoding::Cp437, ','},
      {"nine characters and a line end", "------yy,\r\n", LogEncoding::Cp437, ','},
      {"utf-8", "------yy,\nlog-encoding=utf-8\n", LogEncoding::Utf8, ','},
      {"DOS line ends, capitals, blanks", "------yy\t\r\n  Log-Encoding = UTF-8 \r\n",
       LogEncoding::Utf8, '\t'},
      {"no line end after the option", "------yy,\nlog-encoding=utf-8", LogEncoding::Utf8, ','},
      {"the last one counts", "------yy,\nlog-encoding=utf-8\nlog-encoding=cp437\n",
       LogEncoding::Cp437, ','},
      {"unknown value ignored", "------yy,\nlog-encoding=latin1\n", LogEncoding::Cp437, ','},
      {"unknown lines ignored", "------yy,\nmy notes\ncolour=red\nlog-encoding=utf-8\n",
       LogEncoding::Utf8, ','},
      {"on the first line it is no option", "------yy,log-encoding=utf-8\n", LogEncoding::Cp437,
       ','},
      {"a line end as the ninth character", "-------y\nlog-encoding=utf-8\n", LogEncoding::Utf8,
       '\n'},
      {"after Ctrl-Z nothing", "------yy,\n\x1alog-encoding=utf-8\n", LogEncoding::Cp437, ','},
      {"past the first 4 KiB nothing",
       "------yy,\n" + std::string(4096, '#') + "\nlog-encoding=utf-8\n", LogEncoding::Cp437, ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files;
    files.Put("/opt/wirlo.PRM", c.content);
    Settings settings = Read_Settings(files, "/opt/wirlo");
    EXPECT_EQ(settings.Log_Encoding, c.encoding);
    EXPECT_EQ(settings.Values[8], c.ninth);
    // The raw content can be indexed directly because no case has a CR before its seventh
    // character.
    EXPECT_EQ(settings.Values[6], c.content[6]);  // Skip_Welcome as ever
  }
}

// The file exists with valid content, yet the result equals that of a missing file: zeros, not -1.
// No user file is passed, so there is nothing to fall back on.
TEST(ReadSettingsTest, UnopenableFileGivesZeros) {
  FakeFileSystem files;
  files.Put("/opt/wirlo.PRM", "wyyyyyyy,");
  files.unopenable.insert("/opt/wirlo.PRM");
  Settings settings = Read_Settings(files, "/opt/wirlo");
  for (int value : settings.Values) EXPECT_EQ(value, 0);
}

// What counts is whether the file beside the program opens, not what it holds. An empty one opens,
// so its first value is -1 and the user file is not read.
TEST(ReadSettingsTest, UserFileOnlyWhenNoneBesideTheProgram) {
  const char* const user = "/home/ann/.config/wirlo/wirlo.PRM";
  struct Case {
    const char* name;
    const char* beside;   // null: no file beside the program
    const char* of_user;  // null: no user file
    bool beside_unopenable;
    int first;  // the first value read
  } cases[] = {
      {"beside first", "w", "y", false, 'w'},
      {"user file when none beside", nullptr, "y", false, 'y'},
      {"user file when the one beside cannot be opened", "w", "y", true, 'y'},
      {"neither", nullptr, nullptr, false, 0},
      {"empty file beside still wins", "", "y", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files;
    // A null pointer leaves the file out, while "" puts an empty one there; the two cases give
    // different results.
    if (c.beside) files.Put("/opt/wirlo.PRM", c.beside);
    if (c.beside_unopenable) files.unopenable.insert("/opt/wirlo.PRM");
    if (c.of_user) files.Put(user, c.of_user);
    Settings settings = Read_Settings(files, "/opt/wirlo", user);
    EXPECT_EQ(settings.Values[0], c.first);
    EXPECT_EQ(files.Open_Handles(), 0);
  }
}

// The values -1 (past the end) and 0 (no file) must match no letter. 'W' + 0x80 is 215, which must
// not be taken for a W by dropping its high bit.
TEST(SettingIsTest, FoldsUpperCaseLettersOnly) {
  EXPECT_TRUE(Setting_Is('W', 'w'));
  EXPECT_TRUE(Setting_Is('w', 'w'));
  EXPECT_FALSE(Setting_Is('y', 'w'));
  EXPECT_FALSE(Setting_Is(-1, 'w'));
  EXPECT_FALSE(Setting_Is(0, 'n'));
  EXPECT_FALSE(Setting_Is('W' + 0x80, 'w'));
}

}  // namespace
}  // namespace wirlo

/*
 * Checks the way from a command-line argument to a loaded picture: cleaning the name, finding the
 * file, and reading and decoding it. The fixture enters a fresh directory before each test, so the
 * relative names given to Write, mkdir and the routines under test meet in the same place.
 * Failures are told by a result of 1 and, when loading, by the exact reason text.
 */
#include "photo_viewer/photo_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/testing/scoped_temp_dir.h"
#include "sample/sample_pictures.h"

namespace wirlo {
namespace {

TEST(PhotoNameFromArgument, StripsOneLeadingTilde) {
  struct Case {
    const char* argument;
    const char* name;
  };
  const Case cases[] = {
      {"~RIN12.GIF", "RIN12.GIF"},
      {"RIN12.GIF", "RIN12.GIF"},
      {"~~X.GIF", "~X.GIF"},
      {"~", ""},
      {"", ""},
      {"A~B.BMP", "A~B.BMP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.name, Photo_Name_From_Argument(c.argument)) << c.argument;
  }
}

// Runs each test in a fresh directory, as the viewer runs in the data folder.
class PhotoFolder : public ::testing::Test {
 protected:
  void SetUp() override { folder_.Enter(); }
  void Write(const std::string& name, const std::string& bytes) { folder_.Write(name, bytes); }
  // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value;
  // after a failure the test goes on with whatever bytes came back.
  static std::string Sample(const char* name) {
    std::string bytes;
    EXPECT_EQ(0, Encode_Sample_Picture(name, bytes));
    return bytes;
  }

  ScopedTempDir folder_;
};

TEST_F(PhotoFolder, FindsTheExactNameElseTheOneEqualIgnoringCase) {
  // The files include pairs that differ only in case, such as MRIN3.GIF and Mrin3.gif, so the
  // directory must be on a case-sensitive file system.
  Write("rin12.gif", "a");
  Write("MRIN3.GIF", "b");
  Write("Mrin3.gif", "c");
  Write("mrin7.BMP", "d");
  Write("Mrin7.bmp", "e");
  ASSERT_EQ(0, mkdir("sub", 0700));
  Write("sub/Rin5.Gif", "f");
  struct Case {
    const char* name;
    int result;
    const char* path;
  };
  const Case cases[] = {
      {"RIN12.GIF", 0, "rin12.gif"},
      {"rin12.gif", 0, "rin12.gif"},
      {"MRIN3.GIF", 0, "MRIN3.GIF"},  // the exact name wins over another case
      // Several equal ignoring case and none exactly: none, as the program
      // itself finds none.
      {"mrin3.gif", 1, ""},
      {"MRIN7.BMP", 1, ""},
      {"sub/RIN5.GIF", 0, "sub/Rin5.Gif"},
      {"RIN12.BMP", 1, ""},
      {"RIN1.GIF", 1, ""},
      {"", 1, ""},
      {"nowhere/RIN1.GIF", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh path for each case: a failed lookup leaves it as it was, hence the "" beside a
    // result of 1.
    std::string path;
    EXPECT_EQ(c.result, Find_Photo_File(c.name, path));
    EXPECT_EQ(c.path, path);
  }
}

TEST_F(PhotoFolder, LoadsAPictureFoundIgnoringCase) {
  Write("rin5.bmp", Sample("RIN5.BMP"));
  Picture picture;
  std::string reason;
  ASSERT_EQ(0, Load_Photo("RIN5.BMP", picture, reason)) << reason;
  EXPECT_EQ(96, picture.Width);
  EXPECT_EQ(120, picture.Height);
}

TEST_F(PhotoFolder, FailuresGiveAReasonAndNoPicture) {
  Write("GARBAGE.GIF", "Some text, not a picture at all");
  // The length is given because the text holds a zero byte: without it the string would stop after
  // 7 bytes instead of 8.
  Write("HEADER.GIF", std::string("GIF89a\x02\x00", 8));
  Write("EMPTY.BMP", "");
  Write("PNG.GIF", "\x89PNG\r\n\x1a\n");
  // A directory can be opened for reading, so it is the regular-file check after open that has to
  // refuse it.
  ASSERT_EQ(0, mkdir("FOLDER.GIF", 0700));
  ASSERT_EQ(0, mkfifo("FIFO.GIF", 0600));  // must not hang the viewer
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"RIN12.GIF", "file not found"},
      {"GARBAGE.GIF", "not a GIF or BMP picture"},
      {"HEADER.GIF", "damaged picture (no pixels)"},
      {"EMPTY.BMP", "empty file"},
      {"PNG.GIF", "not a GIF or BMP picture"},
      {"FOLDER.GIF", "not a picture file"},
      {"FIFO.GIF", "not a picture file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture picture;
    std::string reason;
    EXPECT_EQ(1, Load_Photo(c.name, picture, reason));
    EXPECT_EQ(c.reason, reason);
    EXPECT_EQ(0, picture.Width);
  }
}

}  // namespace
}  // namespace wirlo

#include "platform/log_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace wirlo {
namespace {

// Writes into a string, at most piece bytes a call, and fails once it holds
// room bytes.
class StringWriter : public LogWriter {
 public:
  StringWriter(std::string& out, int& holds, size_t piece = 7, size_t room = SIZE_MAX)
      : out_(out), holds_(holds), piece_(piece), room_(room) {}
  size_t Write_Some(const char* bytes, size_t length) override {
    size_t n = std::min({length, piece_, room_ - out_.size()});
    out_.append(bytes, n);
    return n;
  }
  void Hold_Crash_Write_Out() override { ++holds_; }
  void Release_Crash_Write_Out() override { --holds_; }

 private:
  std::string& out_;
  int& holds_;
  size_t piece_, room_;
};

TEST(LogFile, WholeLinesGoOutOnFlushWhenFullAndOnClose) {
  std::string out;
  int holds = 0;
  std::string long_line(LogFile::Buffer_Size + 10, 'z');
  std::string expected = " DOS paf LOG\nM\x81ller\nbefore\n" + long_line + "\nafter\n";
  for (int i = 0; i < 1000; ++i) expected += std::string(99, 'x') + "\n";
  {
    LogFile log(std::make_unique<StringWriter>(out, holds));
    EXPECT_TRUE(log.Append_Line(" DOS paf LOG"));
    EXPECT_TRUE(log.Append_Line("M\x81ller"));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(log.Flush());
    EXPECT_EQ(out, " DOS paf LOG\nM\x81ller\n");
    // A line longer than the buffer goes out whole and in order.
    EXPECT_TRUE(log.Append_Line("before"));
    EXPECT_TRUE(log.Append_Line(long_line));
    EXPECT_TRUE(log.Append_Line("after"));
    // A full buffer writes itself out.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(log.Append_Line(std::string(99, 'x')));
    EXPECT_GT(out.size(), long_line.size());
    EXPECT_LT(out.size(), expected.size());
    EXPECT_EQ(holds, 0);
  }
  EXPECT_EQ(out, expected);
}

TEST(LogFile, AFailedWriteFailsTheLogFromThenOn) {
  std::string out;
  int holds = 0;
  LogFile log(std::make_unique<StringWriter>(out, holds, 7, 20));
  EXPECT_TRUE(log.Append_Line("buffered line one"));
  EXPECT_TRUE(log.Append_Line("two"));
  EXPECT_FALSE(log.Flush());
  EXPECT_FALSE(log.Append_Line("after"));
  EXPECT_FALSE(log.Flush());
  log.Write_Out_After_Crash();
  EXPECT_EQ(out, "buffered line one\ntw");
  EXPECT_EQ(holds, 0);
}

// The crash write-out writes the whole lines still buffered; none is written
// a second time, by it or by a later flush.
TEST(LogFile, TheCrashWriteOutWritesEachBufferedLineOnce) {
  std::string out;
  int holds = 0;
  {
    LogFile log(std::make_unique<StringWriter>(out, holds));
    EXPECT_TRUE(log.Append_Line("first"));
    EXPECT_TRUE(log.Append_Line("second"));
    Write_Out_Log_After_Crash();
    EXPECT_EQ(out, "first\nsecond\n");
    Write_Out_Log_After_Crash();
    EXPECT_TRUE(log.Append_Line("third"));
    EXPECT_TRUE(log.Flush());
    Write_Out_Log_After_Crash();
  }
  EXPECT_EQ(out, "first\nsecond\nthird\n");
  Write_Out_Log_After_Crash();  // no log open: nothing happens
  EXPECT_EQ(out, "first\nsecond\nthird\n");
}

}  // namespace
}  // namespace wirlo

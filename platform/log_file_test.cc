#include "platform/log_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wirlo {
namespace {

// Writes into a string, and only as far as room bytes in all: a full disk.
class StringWriter : public LogWriter {
 public:
  StringWriter(std::string& out, int& holds, size_t room = SIZE_MAX)
      : out_(out), holds_(holds), room_(room) {}
  size_t Write_Some(const char* bytes, size_t length) override {
    size_t n = std::min(length, room_ - std::min(room_, out_.size()));
    out_.append(bytes, n);
    return n;
  }
  void Cut_To(uint64_t length) override { out_.resize(length); }
  void Hold_Crash_Write_Out() override { ++holds_; }
  void Release_Crash_Write_Out() override { --holds_; }

 private:
  std::string& out_;
  int& holds_;
  size_t room_;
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

// The first write that does not go out whole ends the log, the file cut
// back to its last whole line: in the buffer's write, a long line's, and
// the crash write-out's.
TEST(LogFile, AShortWriteEndsTheLogOnItsLastWholeLine) {
  const std::string long_line(LogFile::Buffer_Size + 10, 'z');
  struct Case {
    const char* name;
    size_t room;
    std::vector<std::string> lines;  // appended, then flushed
    bool by_crash;                   // written out by the crash write-out
    std::string kept;
  } cases[] = {
      {"cut inside the second line",
       20,
       {"buffered line one", "two", "three"},
       false,
       "buffered line one\n"},
      {"cut inside the first line", 5, {"buffered line one", "two"}, false, ""},
      {"room for the first line only",
       18,
       {"buffered line one", "two"},
       false,
       "buffered line one\n"},
      {"nothing written", 0, {"one"}, false, ""},
      {"a line longer than the buffer", 100, {"before", long_line}, false, "before\n"},
      {"by the crash write-out", 20, {"buffered line one", "two"}, true, "buffered line one\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    int holds = 0;
    LogFile log(std::make_unique<StringWriter>(out, holds, c.room));
    bool all_went = true;  // appended without a failed write
    for (const std::string& line : c.lines) all_went = log.Append_Line(line) && all_went;
    if (c.by_crash) {
      Write_Out_Log_After_Crash();
    } else {
      EXPECT_FALSE(log.Flush() && all_went);
    }
    EXPECT_EQ(out, c.kept);
    // Nothing is tried again, by a later line, flush or the crash write-out.
    EXPECT_FALSE(log.Append_Line("after"));
    EXPECT_FALSE(log.Flush());
    Write_Out_Log_After_Crash();
    EXPECT_EQ(out, c.kept);
    EXPECT_EQ(holds, 0);
  }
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

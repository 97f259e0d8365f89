// The terminal over pipes, as when keys are scripted and output captured:
// no raw mode, keys in order, frames still written. The pseudo-terminal
// tests cover raw mode and the alternate screen.
#include "platform/posix/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace wirlo {
namespace {

class TerminalPipeTest : public ::testing::Test {
 protected:
  TerminalPipeTest() {
    EXPECT_EQ(pipe(keys_), 0);
    EXPECT_EQ(pipe2(screen_, O_NONBLOCK), 0);
    terminal.reset(new PosixTerminal(keys_[0], screen_[1]));
    terminal->Start();
  }
  ~TerminalPipeTest() override {
    terminal.reset();
    for (int fd : {keys_[0], keys_[1], screen_[0], screen_[1]})
      if (fd >= 0) close(fd);
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(keys_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void End_Input() {
    close(keys_[1]);
    keys_[1] = -1;
  }
  std::string Output() {
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(screen_[0], buf, sizeof buf)) > 0;) out.append(buf, n);
    return out;
  }

  int keys_[2] = {-1, -1};
  int screen_[2] = {-1, -1};
  std::unique_ptr<PosixTerminal> terminal;
};

TEST_F(TerminalPipeTest, KeysInOrderThenEndForever) {
  Type("rin\r\n12\n\x1b[Ax");
  terminal->Discard_Typeahead();  // a script is never dropped
  End_Input();
  std::vector<int> keys;
  for (int i = 0; i < 12; ++i) keys.push_back(terminal->Read_Key());
  std::vector<int> expected = {'r', 'i',    'n', 13,      '1',     '2',
                               13,  Key_Up, 'x', Key_End, Key_End, Key_End};
  EXPECT_EQ(keys, expected);
}

TEST_F(TerminalPipeTest, ShowWritesFramesAndRestoreLeavesTheScreen) {
  EXPECT_NE(Output().find("\x1b[?1049h"), std::string::npos);
  ScreenGrid grid(80, 25);
  grid.Write_Text("Hello");
  terminal->Show(grid);
  std::string frame = Output();
  EXPECT_NE(frame.find("Hello"), std::string::npos);
  terminal->Show(grid);
  EXPECT_EQ(Output(), "");  // nothing changed, nothing sent
  grid.Write_Text("!");
  terminal->Show(grid);
  EXPECT_NE(Output().find("!"), std::string::npos);
  terminal->Restore();
  std::string close = Output();
  EXPECT_NE(close.find("\x1b[?1049l"), std::string::npos);
  terminal->Restore();
  EXPECT_EQ(Output(), "");  // once only
}

TEST_F(TerminalPipeTest, StopSignalEndsKeyWaitsAndWork) {
  ScreenGrid grid(80, 25);
  EXPECT_FALSE(terminal->Tick(grid));
  raise(SIGTERM);
  EXPECT_TRUE(terminal->Tick(grid));
  EXPECT_EQ(terminal->Stop_Signal(), SIGTERM);
  Type("abc");
  EXPECT_EQ(terminal->Read_Key(), Key_Stop);
  EXPECT_EQ(terminal->Read_Key(), Key_Stop);
}

TEST_F(TerminalPipeTest, LoneEscapeAfterTheTimeout) {
  Type("\x1b");
  EXPECT_EQ(terminal->Read_Key(), 27);
  Type("\x1b[");
  Type("B");
  EXPECT_EQ(terminal->Read_Key(), Key_Down);
}

// Output that nobody reads never holds off a stop signal: the frame under
// way is dropped and the program goes on to end.
TEST_F(TerminalPipeTest, AStopSignalEndsAWriteThatCannotGoOn) {
  Output();
  std::string fill(4096, 'x');
  while (write(screen_[1], fill.data(), fill.size()) > 0) {
  }
  std::thread signaller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(getpid(), SIGTERM);
  });
  ScreenGrid grid(80, 25);
  grid.Write_Text("a frame that does not fit");
  terminal->Show(grid);
  signaller.join();
  EXPECT_EQ(terminal->Stop_Signal(), SIGTERM);
  EXPECT_TRUE(terminal->Tick(grid));
}

// A terminal that is gone without a hang-up: every write fails with EIO.
// The first counts as SIGHUP.
TEST(TerminalGoneTest, AWriteFailingWithEioCountsAsAHangUp) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) GTEST_SKIP() << "no pty";
  int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  int keys[2];
  ASSERT_EQ(pipe(keys), 0);
  {
    PosixTerminal terminal(keys[0], slave);
    terminal.Start();
    ScreenGrid grid(80, 25);
    EXPECT_FALSE(terminal.Tick(grid));
    close(master);
    grid.Write_Text("nobody sees this");
    terminal.Show(grid);
    EXPECT_EQ(terminal.Stop_Signal(), SIGHUP);
    EXPECT_TRUE(terminal.Tick(grid));
  }
  for (int fd : {slave, keys[0], keys[1]}) close(fd);
}

}  // namespace
}  // namespace wirlo

/*
 * Runs Wait_Key, Read_Line and Tick against scripted keys and a display that counts its frames.
 * Keys queued with Type pass through the console into the line under test, while the grid shows
 * what was echoed. The tests pin the order within a key wait (hook, frame, key), the editing rules
 * of a line, and the StopRequest that ends a wait when input runs out or a stop arrives.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "console/stop_request.h"
#include "platform/testing/fake_platform.h"

namespace wirlo {
namespace {

// Counts frames shown and can report a pending stop signal.
class CountingDisplay : public Display {
 public:
  int shows = 0;
  bool stop = false;
  void Show(const ScreenGrid&) override { ++shows; }
  bool Tick(const ScreenGrid&) override { return stop; }
};

// Reports 1 where the plain fake reports 15, so a test can tell that the number in StopRequest
// comes from the key source.
class SignalKeys : public FakeKeys {
 public:
  int Stop_Signal() const override { return 1; }
};

struct ConsoleTest : ::testing::Test {
  FakePlatform fake;
  ScreenGrid grid;
  CountingDisplay display;
  Console console{grid, fake.keys, display};
};

TEST_F(ConsoleTest, KeyWaitsRunTheHookThenShowTheScreen) {
  std::string order;
  console.Before_Key_Wait = [&] { order += "flush,"; };
  // Recording the frame count at each key shows that the frame came before the key: "key(1)" means
  // one Show had already run.
  fake.keys.on_key = [&](int) { order += "key(" + std::to_string(display.shows) + "),"; };
  fake.keys.Type("a\r");
  EXPECT_EQ(Wait_Key(console), 'a');
  EXPECT_EQ(order, "flush,key(1),");
  // Just the Enter of "a\r" is left, so the line is empty and adds one more hook call and one more
  // frame.
  EXPECT_EQ(Read_Line(console, 80), "");
  EXPECT_EQ(order, "flush,key(1),flush,key(2),");
}

TEST_F(ConsoleTest, EndOfInputAndStopSignalThrowStopRequest) {
  try {
    Wait_Key(console);
    FAIL() << "no throw";
  } catch (const StopRequest& stop) {
    EXPECT_EQ(stop.Signal, 0);
  }
  // No Enter follows, so input ends in the middle of a line: Read_Line throws and does not return
  // "ab".
  fake.keys.Type("ab");
  try {
    Read_Line(console, 80);
    FAIL() << "no throw";
  } catch (const StopRequest& stop) {
    EXPECT_EQ(stop.Signal, 0);
  }
  fake.keys.Stop();
  try {
    Wait_Key(console);
    FAIL() << "no throw";
  } catch (const StopRequest& stop) {
    EXPECT_EQ(stop.Signal, 15);
  }
  SignalKeys hup;
  Console other(grid, hup, display);
  hup.Stop();
  try {
    Read_Line(other, 80);
    FAIL() << "no throw";
  } catch (const StopRequest& stop) {
    EXPECT_EQ(stop.Signal, 1);
  }
}

// In the 127 case the third erase meets an empty line and does nothing. Its literal is split
// because "\x7fc" would be read as one longer hex escape. In the last case two UTF-8 bytes become
// one byte and one cell.
TEST_F(ConsoleTest, ReadLineEditsAndEchoesAtTheCursor) {
  struct Case {
    const char* name;
    std::string typed;
    size_t max;
    std::string line;
    std::string echo;  // the 8 cells from column 10 afterwards
  } cases[] = {
      {"plain", "rin\r", 80, "rin", "rin     "},
      {"line feed ends", "rin\n", 80, "rin", "rin     "},
      {"backspace 8", "rim\bn\r", 80, "rin", "rin     "},
      {"backspace 127",
       "ab\x7f\x7f\x7f"
       "c\r",
       80, "c", "c       "},
      {"max refuses", "abcdef\r", 4, "abcd", "abcd    "},
      {"control codes refused", "a\x1b\tb\r", 80, "ab", "ab      "},
      {"UTF-8 kept as code page 437", "M\xC3\xBCller\r", 80, "M\x81ller", "M\x81ller  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.Clear();
    grid.Set_Text_Colour(Colour_White);
    grid.Set_Cursor(4, 10);
    fake.keys.Type(c.typed);
    EXPECT_EQ(Read_Line(console, c.max), c.line);
    EXPECT_EQ(grid.Text_At(4, 10, 8), c.echo);
    EXPECT_EQ(grid.At(4, 10).Fg, Colour_White);
    // The cursor rests just after the text: column 13 for "rin".
    EXPECT_EQ(grid.Cursor_Column(), 10 + static_cast<int>(c.line.size()));
  }
}

TEST_F(ConsoleTest, ReadLineIgnoresTwoCodeKeys) {
  fake.keys.Type("a");
  fake.keys.Type("\x1b[D");  // Left
  fake.keys.Type("b\r");
  EXPECT_EQ(Read_Line(console, 80), "ab");
}

TEST_F(ConsoleTest, TickThrowsOnlyWhenTheDisplayReportsAStop) {
  EXPECT_NO_THROW(Tick(console));
  display.stop = true;
  EXPECT_THROW(Tick(console), StopRequest);
}

}  // namespace
}  // namespace wirlo

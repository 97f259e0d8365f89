// The terminal session over a scripted backend: what each wait brings, what
// is written with which time limit, and when the terminal is taken and
// given back.
#include "platform/terminal_session.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace wirlo {
namespace {

// One clock for every test in this program: a test that sets it leaves its last value behind for
// the next.
int64_t fake_now = 0;
int64_t Fake_Now() { return fake_now; }

// What the terminal does when it is waited on next.
struct Step {
  std::string bytes;
  std::vector<int> keys;  // key events of a console
  WindowSize resize_to;   // a resize to this, when it has columns
  int stop = 0;           // a stop signal
  bool silent = false;    // nothing comes within the time given
};

Step Bytes(const std::string& bytes, std::vector<int> keys = {}) {
  Step step;
  step.bytes = bytes;
  step.keys = keys;
  return step;
}
Step Keys(std::vector<int> keys) { return Bytes("", keys); }
Step Stop_With(const std::string& bytes, int stop) {
  Step step = Bytes(bytes);
  step.stop = stop;
  return step;
}
Step Resize(int columns, int rows, int cell_width = 0, int cell_height = 0) {
  Step step;
  step.resize_to = {columns, rows, cell_width, cell_height};
  return step;
}
Step Silence() {
  Step step;
  step.silent = true;
  return step;
}

class FakeTerminal : public TerminalBackend {
 public:
  // An empty script counts as the end of the input, and stays so for every later wait.
  std::deque<Step> script;  // the input ends after it
  std::vector<int> waits;   // the time limit of each wait
  std::vector<std::string> writes;
  std::vector<int> write_limits;
  std::vector<std::string> handovers;
  // The cell sizes are 0 until a resize step or a test gives some.
  WindowSize size = {80, 25, 0, 0};
  int stop = 0;
  bool tty = true;
  int cut_write = -1;  // the write, counted from 0, that does not all go out

  bool Enter_Terminal(Handover from) override {
    handovers.push_back(from == Handover::Run ? "enter run" : "enter after child");
    return true;
  }
  void Leave_Terminal(Handover to) override {
    handovers.push_back(to == Handover::Run ? "leave for good" : "leave to child");
  }
  bool Write_Bytes(const std::string& bytes, int wait_ms) override {
    // Empty writes are neither recorded nor counted, so the size of writes and the index in
    // cut_write speak only of real output.
    if (bytes.empty()) return true;
    writes.push_back(bytes);
    write_limits.push_back(wait_ms);
    // The write just recorded has the index size() - 1. A cut write is therefore in the list like
    // the others, and only the result tells the session that it did not all go out. With cut_write
    // at -1 no index matches.
    return static_cast<int>(writes.size()) - 1 != cut_write;
  }
  InputWait Wait_Input(int timeout_ms, bool one, std::string& bytes,
                       std::deque<int>& keys) override {
    // Noted before the script is looked at, so the wait that finds the end of the input counts
    // too: one step of bytes and then the end make two entries.
    waits.push_back(timeout_ms);
    if (script.empty()) return InputWait::Ended;
    Step& step = script.front();
    // A silent step is used up by the timeout, and whatever else it holds is passed over.
    if (step.silent) {
      script.pop_front();
      return InputWait::Timed_Out;
    }
    // The new size and the flag are set together; the session sees the flag through Take_Resize
    // and the size through Window.
    if (step.resize_to.Columns > 0) {
      size = step.resize_to;
      resized_ = true;
    }
    // The first stop signal is kept: a later step cannot replace it, and a step without one cannot
    // clear it.
    stop = stop ? stop : step.stop;
    keys.insert(keys.end(), step.keys.begin(), step.keys.end());
    // With one, a byte at a time: the rest waits for the next wait.
    if (one && step.bytes.size() > 1) {
      // The step stays at the front with its remaining bytes. Its keys and its resize were
      // delivered with the first byte, so they are cleared, or each further byte would bring them
      // again. "\x1b[A" takes three waits: two through here, and the last byte through the plain
      // path below, which removes the step.
      bytes += step.bytes.substr(0, 1);
      step.bytes.erase(0, 1);
      step.keys.clear();
      step.resize_to = {};
      return InputWait::Woken;
    }
    bytes += step.bytes;
    script.pop_front();
    return InputWait::Woken;
  }
  // Reading the flag clears it, so each resize step is reported once.
  bool Take_Resize() override {
    bool was = resized_;
    resized_ = false;
    return was;
  }
  WindowSize Window() override { return size; }
  int Pending_Stop() const override { return stop; }
  // Only says whether there is a terminal to drop from; the script is left alone, so steps not yet
  // waited for still arrive afterwards.
  bool Drop_Typeahead() override { return tty; }
  bool Answers_Queries() override { return tty; }

 private:
  bool resized_ = false;
};

std::string Joined(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& part : parts) all += part;
  return all;
}

TEST(TerminalSession, KeysFromWhatEachWaitBrings) {
  const int End = Key_End, Stop = Key_Stop;
  struct Case {
    const char* name;
    std::vector<Step> script;
    std::vector<int> keys;   // read until the final key, which must repeat
    std::vector<int> waits;  // the time limit of each wait
    bool any_key = false;
  } cases[] = {
      {"bytes in order, CR LF one Enter", {Bytes("ab\r\n")}, {'a', 'b', 13, End}, {-1, -1}},
      {"a console's keys as they come", {Keys({Key_Up, 'x'})}, {Key_Up, 'x', End}, {-1, -1}},
      {"a lone ESC after the escape timeout",
       {Bytes("\x1b"), Silence(), Bytes("q")},
       {27, 'q', End},
       {-1, 100, -1, -1}},
      {"the rest of a sequence in a later wait",
       {Bytes("\x1b["), Bytes("B")},
       {Key_Down, End},
       {-1, 100, -1}},
      {"a lone ESC when the input ends", {Bytes("\x1b")}, {27, End}, {-1, 100}},
      {"a stop beats the keys not yet read", {Stop_With("ab", 15)}, {Stop}, {-1}},
      {"a resize is no key", {Resize(100, 30), Bytes("k")}, {'k', End}, {-1, -1, -1}},
      {"any key: one byte at a time, the short timeout",
       {Bytes("\x1b[Az")},
       {Key_Up, 'z', End},
       {-1, 30, 30, -1, -1},
       true},
      {"any key: a character the code page lacks",
       {Bytes("\xE2\x82\xAC")},
       {Key_Unmapped, End},
       {-1, 30, 30, -1},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTerminal terminal;
    terminal.script.assign(c.script.begin(), c.script.end());
    TerminalSession session(terminal, c.any_key ? Any_Key_Style() : TerminalStyle(),
                            ColourMode::Ansi16, Fake_Now);
    ASSERT_TRUE(session.Start());
    std::vector<int> keys;
    // The bound of ten keys ends the loop when the final key never comes, so a broken session
    // fails the test instead of hanging it.
    while (keys.size() < 10) {
      keys.push_back(session.Read_Key());
      if (keys.back() == End || keys.back() == Stop) break;
    }
    EXPECT_EQ(keys, c.keys);
    terminal.stop = 2;  // a later stop signal changes nothing
    EXPECT_EQ(session.Read_Key(), keys.back()) << "the final key repeats";
    // Compared after the extra read above, so repeating the final key must not start another wait.
    EXPECT_EQ(terminal.waits, c.waits);
  }
}

TEST(TerminalSession, AResizeRepaintsTheLastGridWhole) {
  FakeTerminal terminal;
  TerminalSession session(terminal, TerminalStyle(), ColourMode::Ansi16, Fake_Now);
  ASSERT_TRUE(session.Start());
  ScreenGrid grid(80, 25);
  grid.Write_Text("Hello");
  session.Show(grid);
  session.Show(grid);
  ASSERT_EQ(terminal.writes.size(), 1u);  // nothing changed the second time
  // All three steps are used up by one Read_Key: the first two each cause a write, and only the
  // third gives a key. The grid of 80 by 25 fits the first size but not the second.
  terminal.script = {Resize(100, 30), Resize(40, 10), Bytes("k")};
  EXPECT_EQ(session.Read_Key(), 'k');
  ASSERT_EQ(terminal.writes.size(), 3u);
  EXPECT_NE(terminal.writes[1].find("Hello"), std::string::npos) << "painted whole";
  // The grid cannot be shown in 40 by 10, so the notice for that size is expected in its place.
  EXPECT_EQ(terminal.writes[2], Render_Too_Small(grid, RenderTarget{ColourMode::Ansi16, 40, 10}));
  EXPECT_EQ(session.Size().Columns, 40);

  // A program that draws for the size itself is told instead.
  terminal.script = {Resize(90, 28, 9, 18), Bytes("k")};
  EXPECT_EQ(session.Wait_Key(), Key_Resized);
  EXPECT_EQ(session.Size().Rows, 28);
  EXPECT_EQ(session.Size().Cell_Height, 18);
  EXPECT_EQ(session.Wait_Key(), 'k');
  // Still three: the grid would fit 90 by 28 again, but Wait_Key reports the resize and leaves the
  // drawing to its caller.
  EXPECT_EQ(terminal.writes.size(), 3u);
}

TEST(TerminalSession, WritesWaitOnlyAMomentOnceAStopCame) {
  FakeTerminal terminal;
  TerminalSession session(terminal, TerminalStyle(), ColourMode::Ansi16, Fake_Now);
  ASSERT_TRUE(session.Start());
  ScreenGrid grid(80, 25);
  fake_now = 1000;
  EXPECT_FALSE(session.Tick(grid));
  session.Show(grid);
  // Set between two frames, so the session finds the stop only when it next writes.
  terminal.stop = 1;
  // The 400 ms start with the first write after the stop, at 2000, and are shared by all that
  // follow. At 2300 there are 100 left; at 2500 the time is over and the limit is 0, not a
  // negative number, which would mean no limit.
  const int64_t times[] = {2000, 2300, 2500};
  for (int64_t t : times) {
    fake_now = t;
    // Each round needs a change, because showing an unchanged grid writes nothing and would leave
    // no limit to compare.
    grid.Write_Text("x");
    session.Show(grid);
  }
  EXPECT_TRUE(session.Tick(grid));
  EXPECT_EQ(session.Stop_Signal(), 1);
  // Until a stop, a write waits for the terminal until a stop cuts it.
  EXPECT_EQ(terminal.write_limits, (std::vector<int>{-1, 400, 100, 0}));
}

TEST(TerminalSession, AFrameCutShortIsFollowedByAWholeOne) {
  FakeTerminal terminal;
  // The first frame goes out whole, and the second is the one reported as cut.
  terminal.cut_write = 1;
  TerminalSession session(terminal, TerminalStyle(), ColourMode::Ansi16, Fake_Now);
  ASSERT_TRUE(session.Start());
  ScreenGrid grid(80, 25);
  grid.Write_Text("Hello");
  session.Show(grid);
  grid.Write_Text(" world");
  session.Show(grid);  // cut short
  // Only this character is new in the grid, but the session cannot know how much of the frame
  // before arrived. A frame of changes alone could leave gaps, so the whole text is expected.
  grid.Write_Text("!");
  session.Show(grid);
  ASSERT_EQ(terminal.writes.size(), 3u);
  EXPECT_EQ(terminal.writes[1].find("Hello"), std::string::npos) << "only what changed";
  EXPECT_NE(terminal.writes[2].find("Hello world!"), std::string::npos) << "painted whole";
}

TEST(TerminalSession, HandsTheTerminalToAChildAndTakesItBack) {
  for (bool stop_meanwhile : {false, true}) {
    SCOPED_TRACE(stop_meanwhile ? "a stop while the child runs" : "the child ends");
    FakeTerminal terminal;
    TerminalSession session(terminal, TerminalStyle(), ColourMode::Ansi16, Fake_Now);
    // Must leave no entry in handovers, or the comparison at the end fails.
    session.Restore();  // not started: nothing to give back
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(session.Start());  // once
    ScreenGrid grid(80, 25);
    grid.Write_Text("Hello");
    session.Show(grid);
    session.Suspend_For_Child();
    session.Show(grid);  // the child's: nothing goes out
    EXPECT_EQ(terminal.writes.size(), 1u);
    // The size changes without the resize flag, as nobody waited for input meanwhile. The session
    // can learn of it only by asking for the window again when it resumes.
    terminal.size = {100, 40, 0, 0};
    terminal.stop = stop_meanwhile ? 15 : 0;
    // Resuming has to repaint by itself: the second write is expected below without another Show.
    session.Resume_After_Child();
    if (stop_meanwhile) {
      // The program is about to end: the terminal stays as the child left
      // it, and nothing more is drawn on it.
      session.Show(grid);
      EXPECT_EQ(terminal.writes.size(), 1u);
    } else {
      EXPECT_EQ(session.Size().Columns, 100);
      ASSERT_EQ(terminal.writes.size(), 2u);
      EXPECT_NE(terminal.writes[1].find("Hello"), std::string::npos);
    }
    // The second call must add nothing. After a stop the first still gives the terminal back for
    // good, though the session never took it back from the child.
    session.Restore();
    session.Restore();
    std::vector<std::string> handovers = {"enter run", "leave to child", "enter after child",
                                          "leave for good"};
    // Removes "enter after child", the third entry, since a session with a pending stop does not
    // take the terminal again.
    if (stop_meanwhile) handovers.erase(handovers.begin() + 2);
    EXPECT_EQ(terminal.handovers, handovers);
  }
}

TEST(TerminalSession, TypeaheadIsDroppedOnlyFromATerminal) {
  for (bool tty : {true, false}) {
    SCOPED_TRACE(tty ? "a terminal" : "a script");
    FakeTerminal terminal;
    terminal.tty = tty;
    // The first wait brings key events and bytes together; the key events are read first, so the
    // order is Up, Down, 'a', 'b'.
    terminal.script = {Bytes("ab", {Key_Up, Key_Down}), Bytes("c")};
    TerminalSession session(terminal, TerminalStyle(), ColourMode::Ansi16, Fake_Now);
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(session.Read_Key(), Key_Up);
    // By now the whole first step has been taken in and only Up was read. On a terminal Down, 'a'
    // and 'b' are lost, while 'c' is still in the script and arrives later.
    session.Discard_Typeahead();
    std::vector<int> keys;
    for (int key; (key = session.Read_Key()) != Key_End;) keys.push_back(key);
    const std::vector<int> expected =
        tty ? std::vector<int>{'c'} : std::vector<int>{Key_Down, 'a', 'b', 'c'};
    EXPECT_EQ(keys, expected);
  }
}

// The bare query has three bytes and also ends in 'c', so the length test keeps it from passing as
// an answer. "\x1b[?62;4c" has eight and passes.
bool Is_Answer(const std::string& bytes) { return bytes.size() > 3 && bytes.back() == 'c'; }

TEST(TerminalSession, AskTakesTheAnswerAndKeepsWhatIsTypedInstead) {
  const std::string Query = "\x1b[c";
  struct Case {
    const char* name;
    bool tty;
    std::vector<Step> script;
    std::string answer;
    std::vector<int> then;  // the keys after it
  } cases[] = {
      {"the answer", true, {Bytes("\x1b[?62;4c"), Bytes("k")}, "\x1b[?62;4c", {'k'}},
      {"a key instead, the next stays unread", true, {Bytes("qy")}, "", {'q', 'y'}},
      {"a cursor key instead", true, {Bytes("\x1b[A")}, "", {Key_Up}},
      {"no answer in time", true, {Silence(), Bytes("k")}, "", {'k'}},
      {"not a terminal: no query", false, {Bytes("k")}, "", {'k'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTerminal terminal;
    terminal.tty = c.tty;
    terminal.script.assign(c.script.begin(), c.script.end());
    TerminalSession session(terminal, Any_Key_Style(), ColourMode::Ansi16, Fake_Now);
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(session.Ask(Query, 100, Is_Answer), c.answer);
    // On a terminal the output must be exactly the query, in however many writes; otherwise it
    // must not be the query.
    EXPECT_EQ(Joined(terminal.writes) == Query, c.tty);
    std::vector<int> keys;
    for (size_t i = 0; i < c.then.size(); ++i) keys.push_back(session.Wait_Key());
    EXPECT_EQ(keys, c.then);
    // Bytes of the answer left behind as keys would turn up here instead of the end.
    EXPECT_EQ(session.Wait_Key(), Key_End);
  }
}

}  // namespace
}  // namespace wirlo

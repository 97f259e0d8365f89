/*
 * Checks which bytes a FramePacer hands to its writer as grids, terminal size and write results
 * change. The Recorder takes the terminal's place, and the expected bytes come from calling
 * Render_Frame or Render_Too_Small on the same grid, with a null previous grid where a whole
 * repaint is due. The first two tests hinge on call order, since what one Show leaves behind
 * decides what the next one writes.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wirlo {
namespace {

// Records what the pacer writes; fails the writes it is told to.
struct Recorder {
  std::vector<std::string> Writes;
  bool Fail = false;
  FramePacer::Writer Writer() {
    // The closure points back at this Recorder, which must outlive it. Failed writes are recorded
    // too.
    return [this](const std::string& bytes) {
      Writes.push_back(bytes);
      return !Fail;
    };
  }
};

ScreenGrid Grid_With(const char* text) {
  ScreenGrid grid(80, 25);
  grid.Write_Text(text);
  return grid;
}

TEST(FramePacer, SendsWhatChangedAndAfterACutFrameTheWholeGrid) {
  const RenderTarget target{ColourMode::Ansi16, 80, 25};
  FramePacer frames(ColourMode::Ansi16);
  frames.Set_Size(80, 25);
  Recorder out;
  ScreenGrid first = Grid_With("first"), second = Grid_With("second");

  frames.Show(first, true, 0, out.Writer());
  frames.Show(second, true, 0, out.Writer());
  ASSERT_EQ(2u, out.Writes.size());
  EXPECT_EQ(Render_Frame(nullptr, first, target), out.Writes[0]);
  EXPECT_EQ(Render_Frame(&first, second, target), out.Writes[1]);

  // A frame that did not all go out leaves the terminal unknown.
  out.Fail = true;
  frames.Show(first, true, 0, out.Writer());
  out.Fail = false;
  frames.Show(second, true, 0, out.Writer());
  // The refused frame may be among the recorded writes, hence back() and not an index.
  EXPECT_EQ(Render_Frame(nullptr, second, target), out.Writes.back());
}

TEST(FramePacer, TooSmallGetsTheNoticeOnceAndAResizeRepaintsWhole) {
  FramePacer frames(ColourMode::Ansi16);
  frames.Set_Size(40, 10);
  Recorder out;
  ScreenGrid grid = Grid_With("text");
  frames.Show(grid, true, 0, out.Writer());
  frames.Show(grid, true, 0, out.Writer());
  ASSERT_EQ(1u, out.Writes.size());
  EXPECT_EQ(Render_Too_Small(grid, RenderTarget{ColourMode::Ansi16, 40, 10}), out.Writes[0]);

  frames.Set_Size(100, 30);
  frames.Show(grid, true, 0, out.Writer());
  EXPECT_EQ(Render_Frame(nullptr, grid, RenderTarget{ColourMode::Ansi16, 100, 30}),
            out.Writes.back());
}

TEST(FramePacer, KeepsTheLastGridWhileTheTerminalIsNotOurs) {
  FramePacer frames(ColourMode::Ansi16);
  Recorder out;
  EXPECT_FALSE(frames.Has_Last());
  // The grid is a temporary, gone before Last() is read, so the pacer must hold its own.
  frames.Show(Grid_With("kept"), false, 0, out.Writer());
  EXPECT_TRUE(out.Writes.empty());
  ASSERT_TRUE(frames.Has_Last());
  EXPECT_EQ(Grid_With("kept").Row_Text(1), frames.Last().Row_Text(1));
}

}  // namespace
}  // namespace wirlo

// What the terminal shows and when it sees the grid again, for the terminals
// of both platforms: each frame sends only the cells that changed, a
// terminal smaller than the grid gets the notice once instead, and during
// long work frames go out at most about 30 times a second.
#ifndef WIRLO_PLATFORM_FRAME_PACER_H_
#define WIRLO_PLATFORM_FRAME_PACER_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/renderer.h"
#include "platform/screen_grid.h"

namespace wirlo {

class FramePacer {
 public:
  // Hands bytes to the terminal; false when they did not all go out.
  using Writer = std::function<bool(const std::string& bytes)>;

  explicit FramePacer(ColourMode colours);

  // The terminal's size in cells, 0 when unknown. What it shows is then
  // unknown too: the next frame paints it whole.
  void Set_Size(int columns, int rows);
  // Keeps the grid as the last one and, when the terminal is ours (active),
  // writes what changed since the last frame it took.
  void Show(const ScreenGrid& grid, bool active, int64_t now_ms, const Writer& write);
  // Called on every Tick: true when a frame is due. Only one call in 64
  // reads the clock, which would cost more than the work it paces.
  bool Frame_Due(int64_t (*now_ms)());

  bool Has_Last() const { return have_last_; }
  const ScreenGrid& Last() const { return last_; }

 private:
  RenderTarget target_;
  std::unique_ptr<ScreenGrid> shown_;  // what the terminal shows, null when unknown
  bool have_last_ = false;
  ScreenGrid last_;  // the last grid handed to Show
  bool showing_notice_ = false;
  uint32_t tick_count_ = 0;
  int64_t last_render_ms_ = -1000;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_FRAME_PACER_H_

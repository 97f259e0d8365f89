#include "platform/frame_pacer.h"

namespace wirlo {

FramePacer::FramePacer(ColourMode colours) { target_.Colours = colours; }

void FramePacer::Set_Size(int columns, int rows) {
  target_.Columns = columns;
  target_.Rows = rows;
  shown_.reset();
  showing_notice_ = false;
}

void FramePacer::Show(const ScreenGrid& grid, bool active, int64_t now_ms, const Writer& write) {
  if (&grid != &last_) last_ = grid;
  have_last_ = true;
  last_render_ms_ = now_ms;
  if (!active) return;  // not started, given to a child, or restored
  if (target_.Too_Small_For(grid)) {
    if (!showing_notice_) write(Render_Too_Small(grid, target_));
    showing_notice_ = true;
    shown_.reset();
    return;
  }
  showing_notice_ = false;
  if (!write(Render_Frame(shown_.get(), grid, target_))) {
    shown_.reset();  // a frame cut short: what the terminal shows is not known
  } else if (shown_) {
    *shown_ = grid;
  } else {
    shown_.reset(new ScreenGrid(grid));
  }
}

bool FramePacer::Frame_Due(int64_t (*now_ms)()) {
  return (++tick_count_ & 63) == 0 && now_ms() - last_render_ms_ >= 33;
}

}  // namespace wirlo

// The display seam: shows the screen grid on the real terminal. The program
// only draws on the grid; the display decides when the terminal sees it.
#ifndef WIRLO_PLATFORM_DISPLAY_H_
#define WIRLO_PLATFORM_DISPLAY_H_

#include "platform/screen_grid.h"

namespace wirlo {

class Display {
 public:
  virtual ~Display() = default;
  // Shows the grid now. Called before every key wait.
  virtual void Show(const ScreenGrid& grid) = 0;
  // Called often during long work (every report line, every gauge call):
  // shows the grid at most about 30 times a second. Returns true when a stop
  // signal (SIGINT, SIGTERM, SIGHUP) is pending and the work should end.
  virtual bool Tick(const ScreenGrid& grid) = 0;
};

// A display that shows nothing: tests read the grid directly.
class NullDisplay : public Display {
 public:
  void Show(const ScreenGrid&) override {}
  bool Tick(const ScreenGrid&) override { return false; }
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_DISPLAY_H_

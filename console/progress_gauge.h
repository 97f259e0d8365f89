// The vertical gauge in columns 77-79, rows 14-25, that fills in ten steps
// while a command scans every record.
#ifndef WIRLO_CONSOLE_PROGRESS_GAUGE_H_
#define WIRLO_CONSOLE_PROGRESS_GAUGE_H_

#include <cstdint>

#include "console/console.h"

namespace wirlo {

struct ProgressGauge {
  int Saved_Row = 1, Saved_Column = 1;
  uint16_t Countdown = 0;
};

// index and last are 0-based record positions of the scan. Always returns 0.
int Show_Progress(Console& console, ProgressGauge& gauge, uint32_t index, uint32_t last);

}  // namespace wirlo

#endif  // WIRLO_CONSOLE_PROGRESS_GAUGE_H_

// One fixed information screen: a centred title bar, text lines at column 2
// of their rows, and the yellow footer; shown until a key is pressed.
#ifndef WIRLO_SCREENS_SCREEN_PAGE_H_
#define WIRLO_SCREENS_SCREEN_PAGE_H_

#include "console/console.h"

namespace wirlo {

struct ScreenLine {
  int Row;
  const char* Text;  // code page 437
};

struct ScreenPage {
  const char* Title;
  const ScreenLine* Lines;  // ascending rows
  int Line_Count;
};

// Draws the page, waits for any key and leaves the footer on the screen.
void Show_Screen_Page(Console& console, const ScreenPage& page);

}  // namespace wirlo

#endif  // WIRLO_SCREENS_SCREEN_PAGE_H_

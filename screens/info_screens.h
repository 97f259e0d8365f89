// The six information screens: the welcome screen and the instruction
// screens of start-up, the cheat-sheet of the H command among them. Each
// replaces the screen and returns after a key.
#ifndef WIRLO_SCREENS_INFO_SCREENS_H_
#define WIRLO_SCREENS_INFO_SCREENS_H_

#include "console/console.h"

namespace wirlo {

void Show_Welcome_Screen(Console& console);
void Show_Cheat_Sheet(Console& console);
void Show_Release_Notes(Console& console);
void Show_Research_Interests(Console& console);
void Show_Inside_Screen(Console& console);
void Show_Classifieds(Console& console);

}  // namespace wirlo

#endif  // WIRLO_SCREENS_INFO_SCREENS_H_

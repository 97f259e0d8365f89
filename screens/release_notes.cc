// The version release notes of the start-up instructions.
#include "screens/info_screens.h"
#include "screens/screen_page.h"

namespace wirlo {

namespace {

// Row 5 has no entry, which sets the list off from the title. The version, date and text columns
// are lined up with blanks inside each string.
const ScreenLine Release_Note_Lines[] = {
    {6, "V1.0     May 1994     Initial release."},
    {7, "V1.01    May 1994     Read Last M/RIN; Tab Default Delimiter; Misc."},
    {8, "V1.02    May 1994     Alternate format dates: numeric; Misc."},
};

}  // namespace

void Show_Release_Notes(Console& console) {
  Show_Screen_Page(console, {"Wirlo Version Release Notes", Release_Note_Lines,
                             sizeof Release_Note_Lines / sizeof Release_Note_Lines[0]});
}

}  // namespace wirlo

// The inside screen of the start-up instructions: where the files must lie.
#include "screens/info_screens.h"
#include "screens/screen_page.h"

namespace wirlo {

namespace {

// Each entry is placed on its own row with no wrapping, so a sentence that runs on must be broken
// by hand. Row 8 has no entry and parts the two paragraphs. The blank that ends row 11 belongs to
// the text the screen test compares.
const ScreenLine Inside_Lines[] = {
    {5, "All Wirlo files must reside in the same directory as your PAF/Family Records"},
    {6, "data files and you must launch Wirlo from within that directory. Consult"},
    {7, "your user's guide for more information."},
    {9, "With regards to hardware, there appear to be no minimum requirements. For"},
    {10, "the photo feature, the better your monitor, the better the photos will"},
    {11, "display. The photos must also be in the same directory as Wirlo. Again, "},
    {12, "refer to your user's guide for additional information."},
};

}  // namespace

void Show_Inside_Screen(Console& console) {
  Show_Screen_Page(console,
                   {"Inside Wirlo", Inside_Lines, sizeof Inside_Lines / sizeof Inside_Lines[0]});
}

}  // namespace wirlo

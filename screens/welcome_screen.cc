// The welcome screen of start-up.
#include "screens/info_screens.h"
#include "screens/screen_page.h"

namespace wirlo {

namespace {

// Rows 11, 12 and 16 to 18 have no entry and set the paragraphs apart. The screen test pins the
// break between rows 7 and 8, so rewrapping this text means changing the test too. The longest
// line, row 14, has 77 characters and ends in column 78.
const ScreenLine Welcome_Lines[] = {
    {7, "Wirlo is a PAF companion program, sometimes called an add-on or simply a"},
    {8, "utility. Wirlo allows you to generate additional reports including birthday"},
    {9, "and anniversary lists, surname-filtered RIN and MRIN summary reports, data"},
    {10, "export, and a whole suite of NOTE file utilities."},
    {13, "One of the most exciting features of Wirlo, however, is its ability to allow"},
    {14, "you to maintain a photo repository. You can link individual and family photos"},
    {15, "to your PAF/Family Records database with Wirlo."},
    {19, "Refer to your user's guide for additional information."},
};

}  // namespace

void Show_Welcome_Screen(Console& console) {
  Show_Screen_Page(
      console, {"Welcome to Wirlo", Welcome_Lines, sizeof Welcome_Lines / sizeof Welcome_Lines[0]});
}

}  // namespace wirlo

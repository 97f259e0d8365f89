// The help cheat-sheet of the H command and of the start-up instructions.
#include "screens/info_screens.h"
#include "screens/screen_page.h"

namespace wirlo {

namespace {

// Every dash stands in the 13th character of its line.
const ScreenLine Cheat_Sheet_Lines[] = {
    {5, "From the main menu prompt you may enter one of the following commands:"},
    {7, "  LOG/NOLOG - LOG enables logging to a text file (everything displayed is"},
    {8, "              copied to the log file), NOLOG suppresses this action."},
    {9, "WAIT/NOWAIT - WAIT will pause the display when it fills; you must press"},
    {10, "              ENTER to continue. NOWAIT autoscrolls when the display fills."},
    {11, "       NOTE - NOTE brings up a submenu of NOTE report options. From there,"},
    {12, "              you may print individual notes, all notes, or search all notes"},
    {13, "              for a particular string, e.g., search the note file for 'ARMY'."},
    {14, "        RIN - RIN brings up a submenu of RIN report options. Display a RIN"},
    {15, "              summary (including siblings and half-siblings) and RIN photo,"},
    {16, "              create a birthday list or report all RINs with a particular"},
    {17, "              SURNAME or place of birth."},
    {18, "       MRIN - MRIN brings up a submenu of MRIN report options. Display a MRIN"},
    {19, "              summary (including children and half-children) and MRIN photo,"},
    {20, "              create an anniversary list or report all MRINs with a particular"},
    {21, "              SURNAME or marriage place."},
    {22, "          H - Display this cheat-sheet."},
    {23, "     EXPORT - Export RIN/MRIN data."},
    {24, "Consult your Wirlo user's guide for additional information."},
};

}  // namespace

// The table fills rows 7 to 24 without a gap and the footer takes row 25, so a further command
// needs lines shortened or joined first. Text starts in column 2, which puts the dashes in column
// 14 of the screen. The longest line, in row 20, has 78 characters and ends in column 79; a longer
// one would reach column 80, which the screen test expects to be blank. The line count comes from
// the size of the array, so an added row is shown without further change, but the table must stay
// an array and not become a pointer.
void Show_Cheat_Sheet(Console& console) {
  Show_Screen_Page(console, {"Wirlo Cheat-Sheet", Cheat_Sheet_Lines,
                             sizeof Cheat_Sheet_Lines / sizeof Cheat_Sheet_Lines[0]});
}

}  // namespace wirlo

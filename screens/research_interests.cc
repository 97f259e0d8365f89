// The research-interests screen of the start-up instructions: the families
// being researched and a pedigree chart. The families are invented.
#include "screens/info_screens.h"
#include "screens/screen_page.h"

namespace wirlo {

namespace {

// The chart reads downwards. Each bar stands beneath the underscores joining a couple and above
// their child in the next row, so the bar in row 10 leads to the right-hand name of row 11. The
// child is on the right in one generation and on the left in the next, which keeps the chart
// narrow. Moving a name means moving the bars above and below it.
const ScreenLine Research_Lines[] = {
    {5, "Old Country: Fenwick, Garroway, Holloway, Brandywell, Dunmere,"},
    {6, "             Quillan, Ashcombe, Moss"},
    {7, "  New World: Ledbetter, Penhallow, Thistlewood, Crowder"},
    {9, "                    Ezra Fenwick ____ Abigail Moss"},
    {10, "                                   |"},
    {11, "       Lydia Garroway ____ Nathaniel Fenwick"},
    {12, "                        |"},
    {13, "                 Josiah Fenwick ____ Margaret Holloway"},
    {14, "                                  |"},
    {15, "     Eliza Brandywell ____ Samuel Fenwick"},
    {16, "                        |"},
    {17, "                 Thomas Fenwick ____ Clara Dunmere"},
    {18, "                                  |"},
    {19, "          Ivy Quillan ____ Walter Fenwick"},
    {20, "                        |"},
    {21, "                  Henry Fenwick ____ Rose Ashcombe"},
    {22, "                                  |"},
    {23, "                           Arthur Fenwick"},
};

}  // namespace

// The chart ends in row 23, and the screen test expects row 24 to stay empty above the footer.
void Show_Research_Interests(Console& console) {
  Show_Screen_Page(console, {"I am Researching the Following:", Research_Lines,
                             sizeof Research_Lines / sizeof Research_Lines[0]});
}

}  // namespace wirlo

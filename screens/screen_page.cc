/*
 * Draws a page's title, text and footer, then holds it until a key arrives.
 */
#include "screens/screen_page.h"

#include "console/frames.h"

namespace wirlo {

namespace {

constexpr const char* Footer = "<Press ENTER to Proceed>";
constexpr int Footer_Row = 25, Footer_Column = 56;

}  // namespace

void Show_Screen_Page(Console& console, const ScreenPage& page) {
  Draw_Centred_Title_Bar(console, page.Title);
  for (int i = 0; i < page.Line_Count; ++i)
    Write_At(console, page.Lines[i].Row, 2, page.Lines[i].Text);
  console.grid.Set_Cursor(Footer_Row, Footer_Column);
  console.grid.Set_Text_Colour(Colour_Yellow);
  console.grid.Write_Text(Footer);
  Wait_Key(console);
  // Writing the footer moved the cursor, so it goes back to the footer's start, and white replaces
  // yellow for whatever is written next.
  console.grid.Set_Cursor(Footer_Row, Footer_Column);
  console.grid.Set_Text_Colour(Colour_White);
}

}  // namespace wirlo

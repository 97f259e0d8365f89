// Temporary stand-ins for the report menus until reports/ lands. DELETE THIS
// FILE when the real report menus exist (they define the same functions).
#include <string>

#include "console/frames.h"
#include "console/report_channel.h"
#include "reports/export_menu.h"
#include "reports/mrin_menu.h"
#include "reports/note_menu.h"
#include "reports/photos.h"
#include "reports/rin_menu.h"

namespace wirlo {

namespace {

void Stub_Menu(Wirlo& app, const char* prompt) {
  for (;;) {
    Draw_Title_Bar(app.console, Banner_Text);
    Write_At(app.console, 4, 2, prompt);
    std::string answer = Read_Line(app.console, 80);
    if (answer == "x" || answer == "X") return;
  }
}

}  // namespace

void List_Photos(Wirlo& app) {
  Clear_Report_Area(app.report);
  Show_Message(app.console, " Done! ");
  Clear_Report_Area(app.report);
}

void Run_RIN_Menu(Wirlo& app) {
  Stub_Menu(app, "Enter a Valid RIN, All, NameF, DateF, PlaceF, or X (exit): ");
}
void Run_MRIN_Menu(Wirlo& app) { Stub_Menu(app, "MRIN menu: X (exit): "); }
void Run_Note_Menu(Wirlo& app) { Stub_Menu(app, "NOTE menu: X (exit): "); }
void Run_Export_Menu(Wirlo& app) { Stub_Menu(app, "EXPORT menu: X (exit): "); }

}  // namespace wirlo

// Stand-ins for the shell until it lands: a screen to try the terminal on.
// Draws a framed screen, shows each key's value, runs PHOTO.DRV on p, ends
// on x or end of input.
#include <cstdio>
#include <string>

#include "platform/stop_request.h"
#include "shell/wirlo.h"

namespace wirlo {

// The database's errors, lines and progress are dropped here.
void ConsolePafHost::Show_Error(std::string_view) {}
void ConsolePafHost::Print_Line(std::string_view) {}
void ConsolePafHost::Show_Progress(uint32_t, uint32_t) {}

// Members are built in the order the class declares them, not in the order of this list. Those
// handed to another one, such as the console to the report or the host to the database, have to be
// declared before it.
Wirlo::Wirlo(const Platform& platform, ScreenGrid& grid)
    : platform(platform),
      console(grid, platform.keys, platform.display),
      report(console),
      gauge(),
      host(console, report, gauge),
      db(platform.files, platform.memory, host) {}

int Run_Wirlo(Wirlo& app, const std::string& program_path) {
  ScreenGrid& grid = app.console.grid;
  grid.Set_Text_Colour(7);
  grid.Set_Back_Colour(1);
  grid.Clear();
  grid.Set_Cursor(1, 2);
  // A corner, 76 bars and a corner make 78 cells, from column 2 to column 79.
  grid.Write_Text("\xD5" + std::string(76, '\xCD') + "\xB8");
  grid.Set_Cursor(2, 2);
  std::string title = "Terminal check";
  // The title's 14 characters are filled up with 62 blanks, which keeps the right edge in line
  // with the corners.
  grid.Write_Text("\xB3" + title + std::string(76 - title.size(), ' ') + "\xB3");
  grid.Set_Cursor(3, 2);
  grid.Write_Text("\xD4" + std::string(76, '\xCD') + "\xBE");
  grid.Set_Cursor(5, 1);
  grid.Write_Text("Glyphs: \x01\x02\x1B\x7F M\x81ller \xE1 \xB2\xB2");
  grid.Set_Cursor(6, 1);
  grid.Set_Text_Colour(14);
  grid.Write_Text("Press keys; x ends.");
  grid.Set_Text_Colour(7);
  int row = 8;
  for (;;) {
    grid.Set_Cursor(24, 1);
    // Shown before the key is read, so what the last pass wrote is visible during the wait.
    app.platform.display.Show(grid);
    int key = app.platform.keys.Read_Key();
    if (key == Key_End) return 0;
    // Signal 15, for example, gives 143; the goodbye screen is skipped.
    if (key == Key_Stop) return 128 + app.platform.keys.Stop_Signal();
    char text[32];
    std::snprintf(text, sizeof text, "Key=%d   ", key);
    grid.Set_Cursor(row, 1);
    // The blanks after the number cover what a longer one left when the rows are used again.
    grid.Write_Text(text);
    // Keys fill rows 8 to 22 and start over, leaving row 23 to the viewer's status.
    row = row >= 22 ? 8 : row + 1;
    if (key == 'x') break;
    if (key == 'p') {
      int status = app.platform.processes.Run_Program("PHOTO.DRV", {"PHOTO.DRV", "RIN1.GIF"});
      std::snprintf(text, sizeof text, "Viewer: %d   ", status);
      grid.Set_Cursor(23, 1);
      grid.Write_Text(text);
    }
  }
  grid.Set_Text_Colour(Colour_Default);
  grid.Set_Back_Colour(Colour_Default);
  grid.Clear();
  grid.Write_Text("See Ya!");
  app.platform.display.Show(grid);
  (void)program_path;
  return 0;
}

}  // namespace wirlo

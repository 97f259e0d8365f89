#include "console/console.h"

#include "console/stop_request.h"

namespace wirlo {

namespace {

// One key, after the log flush and a fresh frame on the terminal. The two
// ends of the program come back as StopRequest.
int Next_Key(Console& console) {
  if (console.Before_Key_Wait) console.Before_Key_Wait();
  console.display.Show(console.grid);
  int key = console.keys.Read_Key();
  if (key == Key_End) throw StopRequest{0};
  if (key == Key_Stop) throw StopRequest{console.keys.Stop_Signal()};
  return key;
}

}  // namespace

int Wait_Key(Console& console) { return Next_Key(console); }

std::string Read_Line(Console& console, size_t max_length, size_t field_width) {
  ScreenGrid& grid = console.grid;
  const int row = grid.Cursor_Row(), first_column = grid.Cursor_Column();
  std::string line;
  // The field shows the line's end when it is too long, with a cell left for
  // the cursor after it.
  auto show_in_field = [&] {
    std::string_view shown = line;
    if (shown.size() >= field_width) shown.remove_prefix(shown.size() - (field_width - 1));
    grid.Set_Cursor(row, first_column);
    grid.Write_Text(shown);
    grid.Write_Repeated(' ', field_width - shown.size());
    grid.Set_Cursor(row, first_column + static_cast<int>(shown.size()));
  };
  for (;;) {
    int key = Next_Key(console);
    if (key == '\r' || key == '\n') return line;
    if (key == 8 || key == 127) {
      if (line.empty()) continue;
      line.pop_back();
      if (field_width > 0) {
        show_in_field();
        continue;
      }
      int column = grid.Cursor_Column() - 1;
      grid.Set_Cursor(row, column);
      grid.Write_Text(" ");
      grid.Set_Cursor(row, column);
      continue;
    }
    if (key >= Key_Special || key < 0x20 || line.size() >= max_length) continue;
    char ch = static_cast<char>(key);
    line.push_back(ch);
    if (field_width > 0)
      show_in_field();
    else
      grid.Write_Text(std::string_view(&ch, 1));
  }
}

void Discard_Input(Console& console) { console.keys.Discard_Typeahead(); }

void Write_At(Console& console, int row, int column, std::string_view text) {
  console.grid.Set_Cursor(row, column);
  console.grid.Write_Text(text);
}

void Tick(Console& console) {
  if (console.display.Tick(console.grid)) throw StopRequest{console.keys.Stop_Signal()};
}

}  // namespace wirlo

/*
 * Draws title bars and popups into the console's grid and reads the answers to popups.
 * Setup_Screen has to run first: it records the screen size from which popups work out their
 * place, and the colours that Restore_Screen brings back. Title bars clear the whole screen, while
 * popups are drawn over what is there. Messages and errors wait for a key and leave their box
 * standing; the two questions blank theirs before they return.
 */
#include "console/frames.h"

#include <algorithm>
#include <string>

#include "console/stop_request.h"

namespace wirlo {

namespace {

// Each is a single byte filling one cell, so the size of a string is also its width in columns.
constexpr char Top_Left = '\xD5', Top_Right = '\xB8';
constexpr char Bottom_Left = '\xD4', Bottom_Right = '\xBE';
constexpr char Horizontal = '\xCD', Vertical = '\xB3';
constexpr char Caption_Open = '\xB5', Caption_Close = '\xC6';

// A blank, two frame characters and 76 cells take 79 of 80 columns.
constexpr size_t Title_Field = 76;
constexpr size_t Error_Text_Width = 37;
// Four characters of Caption_Row are not prompt, so 35 is the most that fits a box of 39, as 15 is
// for a box of 19.
constexpr size_t Ask_Prompt_Width = 35;
constexpr size_t Yes_No_Prompt_Width = 15;
constexpr size_t Popup_Erase_Width = 39;
constexpr size_t Reply_Length = 41;
constexpr size_t Ask_Field_Width = 37;  // the blanks inside the Ask_Text frame

enum class Align { Left, Centre, Right };

void Draw_Bar(Console& console, std::string_view title, Align align) {
  ScreenGrid& grid = console.grid;
  grid.Clear();
  // A title of the field's width or more gets no padding and is written
  // whole; the grid drops what passes column 80.
  size_t room = title.size() < Title_Field ? Title_Field - title.size() : 0;
  // Centring rounds down: a title of 15 leaves room 61, so 30 blanks go before it and 31 after.
  size_t before = align == Align::Left ? 0 : align == Align::Centre ? room / 2 : room;
  std::string rule(Title_Field, Horizontal);
  std::string field =
      std::string(before, ' ') + std::string(title) + std::string(room - before, ' ');
  Write_At(console, 1, 1, std::string(" ") + Top_Left + rule + Top_Right);
  Write_At(console, 2, 1, std::string(" ") + Vertical + field + Vertical);
  Write_At(console, 3, 1, std::string(" ") + Bottom_Left + rule + Bottom_Right);
  grid.Set_Cursor(4, 1);
}

// The middle of the three rows lands on half the screen height: 25 rows give 11 to 13, 43 rows
// give 20 to 22.
int Popup_Top(const Console& console) { return console.Screen_Rows / 2 - 1; }

// Draws the three rows of a popup in yellow on blue, then sets the normal
// colours again.
void Draw_Popup(Console& console, int left, const std::string& top, const std::string& middle,
                const std::string& bottom) {
  ScreenGrid& grid = console.grid;
  int row = Popup_Top(console);
  grid.Set_Text_Colour(Colour_Yellow);
  grid.Set_Back_Colour(Colour_Blue);
  Write_At(console, row, left, top);
  Write_At(console, row + 1, left, middle);
  Write_At(console, row + 2, left, bottom);
  // These are fixed values, not the colours found on entry, so a reply field or erasing blanks
  // written next come out white on blue.
  grid.Set_Text_Colour(Colour_White);
  grid.Set_Back_Colour(Colour_Blue);
}

// The width is that of the larger box. For Ask_Yes_No on 80 columns it blanks columns 29 to 67,
// though the box ends at 47.
void Erase_Popup(Console& console, int left, size_t middle_width) {
  int row = Popup_Top(console);
  Write_At(console, row, left, std::string(Popup_Erase_Width, ' '));
  Write_At(console, row + 1, left, std::string(middle_width, ' '));
  Write_At(console, row + 2, left, std::string(Popup_Erase_Width, ' '));
}

// "╒╡prompt╞═...═╕", width characters in all.
std::string Caption_Row(std::string_view prompt, size_t width) {
  // width must be at least the prompt's size plus 4, or the unsigned subtraction below wraps
  // round; callers cut the prompt first. For "Prompt?" and width 19 the row has 10 characters so
  // far and gets 8 rule characters, then the corner.
  std::string row = std::string(1, Top_Left) + Caption_Open + std::string(prompt) + Caption_Close;
  row += std::string(width - 1 - row.size(), Horizontal);
  row += Top_Right;
  return row;
}

}  // namespace

void Setup_Screen(Console& console) {
  ScreenGrid& grid = console.grid;
  // The setters return the colour they replace. Both run before Clear, so that the blank cells
  // take the new colours.
  console.Saved_Text_Colour = grid.Set_Text_Colour(Colour_White);
  console.Saved_Back_Colour = grid.Set_Back_Colour(Colour_Blue);
  grid.Clear();
  console.Screen_Columns = static_cast<int16_t>(grid.Columns());
  console.Screen_Rows = static_cast<int16_t>(grid.Rows());
}

void Restore_Screen(Console& console) {
  console.grid.Set_Text_Colour(console.Saved_Text_Colour);
  console.grid.Set_Back_Colour(console.Saved_Back_Colour);
  console.grid.Clear();
}

void Say_Goodbye(Console& console, bool wait_for_key) {
  console.grid.Clear();
  Write_At(console, 1, 1, "See Ya!");
  if (!wait_for_key) {
    // Wait_Key shows the screen itself; without a wait the frame has to be sent here.
    console.display.Show(console.grid);
    return;
  }
  try {
    Wait_Key(console);
  } catch (const StopRequest&) {
    // Input has ended or a stop signal came: the program is leaving anyway.
  }
}

void Draw_Title_Bar(Console& console, std::string_view title) {
  Draw_Bar(console, title, Align::Left);
}

void Draw_Centred_Title_Bar(Console& console, std::string_view title) {
  Draw_Bar(console, title, Align::Centre);
}

void Draw_Right_Title_Bar(Console& console, std::string_view title) {
  Draw_Bar(console, title, Align::Right);
}

void Show_Message(Console& console, std::string_view text) {
  // The box must fit on the screen: a longer text is cut to the widest box
  // that starts at column 1 or later.
  int widest = console.Screen_Columns - 4;
  // A negative width cast to size_t would be huge and let the whole text through.
  if (widest < 0) widest = 0;
  if (text.size() > static_cast<size_t>(widest)) text = text.substr(0, widest);
  int n = static_cast<int>(text.size());
  // With 80 columns, 16 characters start the box at column 31, and the widest text, 76, starts it
  // at column 1.
  int left = (console.Screen_Columns - n) / 2 - 1;
  std::string rule(n, Horizontal);
  Draw_Popup(console, left, std::string(1, Top_Left) + rule + Top_Right,
             std::string(1, Vertical) + std::string(text) + Vertical,
             std::string(1, Bottom_Left) + rule + Bottom_Right);
  Wait_Key(console);
}

void Show_Error(Console& console, std::string_view text) {
  int left = (console.Screen_Columns - 40) / 2 - 1;
  std::string line(text.substr(0, Error_Text_Width));
  // Padding to the full width keeps the right border in line with the corners, which stand 37
  // cells apart.
  line.resize(Error_Text_Width, ' ');
  Draw_Popup(console, left, std::string(1, Top_Left) + std::string(37, Horizontal) + Top_Right,
             std::string(1, Vertical) + line + Vertical,
             std::string(1, Bottom_Left) + std::string(18, Horizontal) + Caption_Open +
                 "ENTER to Continue" + Caption_Close + Bottom_Right);
  Wait_Key(console);
}

int Ask_Text(Console& console, std::string_view prompt) {
  int left = (console.Screen_Columns - 40) / 2 - 1;
  int row = Popup_Top(console);
  // A longer prompt would widen the box past what the erase covers.
  prompt = prompt.substr(0, Ask_Prompt_Width);
  Draw_Popup(console, left, Caption_Row(prompt, 39),
             std::string(1, Vertical) + std::string(Ask_Field_Width, ' ') + Vertical,
             std::string(1, Bottom_Left) + std::string(30, Horizontal) + Caption_Open + "ENTER" +
                 Caption_Close + Bottom_Right);
  // Draw_Popup left these blanks yellow; writing them again makes the field white.
  Write_At(console, row + 1, left + 1, std::string(Ask_Field_Width, ' '));
  console.grid.Set_Cursor(row + 1, left + 1);
  // Done once the box is up and just before the read, so that earlier keys are not taken as the
  // reply.
  Discard_Input(console);
  // A reply longer than the field scrolls inside it, never over the frame.
  console.Reply_Text = Read_Line(console, Reply_Length, Ask_Field_Width);
  // A StopRequest from the read skips this, leaving the box on screen and Reply_Text as it was.
  Erase_Popup(console, left, Popup_Erase_Width);
  console.grid.Set_Cursor(3, 2);
  return 0;
}

int Ask_Yes_No(Console& console, std::string_view prompt) {
  int left = (console.Screen_Columns - 20) / 2 - 1;
  int row = Popup_Top(console);
  prompt = prompt.substr(0, Yes_No_Prompt_Width);
  Draw_Popup(console, left, Caption_Row(prompt, 19),
             std::string(1, Vertical) + std::string(17, ' ') + Vertical,
             std::string(1, Bottom_Left) + std::string(12, Horizontal) + Caption_Open + "y/n" +
                 Caption_Close + Bottom_Right);
  Write_At(console, row + 1, left + 1, std::string(11, ' '));
  console.grid.Set_Cursor(row + 1, left + 1);
  Discard_Input(console);
  // One key decides, without Enter. Keys other than y and Y count as no, Enter and cursor keys
  // included.
  int key = Wait_Key(console);
  Erase_Popup(console, left, Popup_Erase_Width);
  console.grid.Set_Cursor(3, 2);
  return key == 'y' || key == 'Y' ? 1 : 0;
}

}  // namespace wirlo

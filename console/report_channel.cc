#include "console/report_channel.h"

#include <cstdio>
#include <string>

#include "console/frames.h"
#include "platform/ascii_fold.h"
#include "platform/cp437.h"

namespace wirlo {

namespace {

constexpr size_t Report_Width = 75;
constexpr int16_t Report_Rows = 21;
constexpr int First_Report_Row = 4;
constexpr int Pause_Row = 25, Pause_Column = 51;
constexpr const char* Pause_Prompt = "Press <Enter> to Proceed";

enum class Route { Both, Screen, Log, Nowhere };

// Takes off the one routing prefix "~letter~" a line may carry.
Route Take_Route(std::string_view& text) {
  if (text.size() < 3 || text[0] != '~' || text[2] != '~') return Route::Both;
  char letter = Ascii_Lower(text[1]);
  text.remove_prefix(3);
  switch (letter) {
    case 'b':
    case 'x':
      return Route::Both;
    case 's':
      return Route::Screen;
    case 'o':
      return Route::Log;
    default:
      return Route::Nowhere;
  }
}

// Stops logging after the first failed write (the file layer has cut the
// file back to its last whole line) and says so once, over whatever the
// screen shows, which comes back after the key: a report's own end, a
// question. The file is closed; the next LOG asks for a name again.
void Log_Write_Failed(ReportChannel& report) {
  report.Log_File.reset();
  report.Log_Mode = false;
  report.Log_Failed = true;
  const ScreenGrid under = report.console.grid;
  Show_Error(report.console, "Error writing: " + report.Log_Name);
  report.console.grid = under;
}

// Every line of the log goes out here, the header and the exports too.
void Append_To_Log(ReportChannel& report, std::string_view text) {
  if (!report.Log_File) return;
  bool written = report.Log_Encoding == LogEncoding::Utf8
                     ? report.Log_File->Append_Line(Cp437_Text_To_Utf8(text))
                     : report.Log_File->Append_Line(text);
  if (!written) Log_Write_Failed(report);
}

void Pause_For_Key(ReportChannel& report) {
  Console& console = report.console;
  console.grid.Set_Cursor(Pause_Row, Pause_Column);
  console.grid.Set_Text_Colour(Colour_Yellow);
  console.grid.Write_Text(Pause_Prompt);
  Wait_Key(console);
  console.grid.Set_Cursor(Pause_Row, Pause_Column);
  console.grid.Set_Text_Colour(Colour_White);
  console.grid.Write_Text(std::string(24, ' '));
}

}  // namespace

int Print_Line(ReportChannel& report, std::string_view line) {
  std::string_view text = line;
  Route route = Take_Route(text);
  if (report.Log_Mode && (route == Route::Both || route == Route::Log)) Append_To_Log(report, text);
  if (route == Route::Both || route == Route::Screen) {
    // The line and the blanks after it are written as they stand, without a
    // copy: a listing sends every record through here.
    std::string_view shown = text.substr(0, Report_Width);
    if (report.Report_Line_Count >= Report_Rows) {
      if (report.Wait_Mode) Pause_For_Key(report);
      Clear_Report_Area(report);
    }
    ++report.Report_Line_Count;
    Write_At(report.console, report.Report_Line_Count + First_Report_Row - 1, 1, shown);
    report.console.grid.Write_Repeated(' ', Report_Width - shown.size());
  }
  Tick(report.console);
  return 0;
}

int Clear_Report_Area(ReportChannel& report) {
  ScreenGrid& grid = report.console.grid;
  for (int row = First_Report_Row; row < First_Report_Row + Report_Rows; ++row) {
    grid.Set_Cursor(row, 1);
    grid.Write_Repeated(' ', Report_Width);
  }
  report.Report_Line_Count = 0;
  return 0;
}

int Build_Underline(ReportChannel& report, std::string_view text) {
  // n characters in all: a blank and n - 1 dashes; an empty text gives an
  // empty underline.
  if (text.empty()) {
    report.Underline_Text.clear();
    return 0;
  }
  report.Underline_Text = " " + std::string(text.size() - 1, '-');
  return static_cast<int>(text.size() - 1);
}

bool Open_Log(ReportChannel& report, FileSystem& files, Clock& clock, const std::string& name,
              const std::string& path) {
  std::unique_ptr<TextFile> file;
  if (!files.Create_Text(path.empty() ? Cp437_To_Utf8(name) : path, file).Ok()) return false;
  report.Log_File = std::move(file);
  report.Log_Name = name;
  report.Log_Opened = true;
  report.Log_Failed = false;

  LocalTime now = clock.Local_Now();
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%02d/%02d/%02d %02d:%02d:%02d", now.Month % 100,
                now.Day % 100, now.Year % 100, now.Hour % 100, now.Minute % 100, now.Second % 100);
  std::string header = " DOS paf LOG: " + name + " initialized " + stamp;
  Build_Underline(report, header);
  Append_To_Log(report, header);
  Append_To_Log(report, report.Underline_Text);
  // Written at once: a disk too full for the header is known before
  // logging is said to be on.
  Flush_Log(report);
  return true;
}

void Flush_Log(ReportChannel& report) {
  if (report.Log_File && !report.Log_File->Flush()) Log_Write_Failed(report);
}

void Close_Log(ReportChannel& report) {
  if (report.Log_File) report.Log_File->Flush();
  report.Log_File.reset();
}

}  // namespace wirlo

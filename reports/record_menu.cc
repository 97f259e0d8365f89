/*
 * Runs the menu loop, the listing and the filter report for either kind of record, taking what
 * differs between them from a RecordMenu table. An answer is tried as x, then all, then a number,
 * then a filter word, and is rejected only when none of them fits. Both reports walk the numbers
 * from 1 to the count and resolve each record into the database's current view. Printing and
 * filtering work on that view, so resolving must come first.
 */
#include "reports/record_menu.h"

#include "console/frames.h"
#include "paf/notes.h"
#include "reports/record_number.h"

namespace wirlo {

void Run_Record_Menu(RunContext& app, const RecordMenu& menu) {
  for (;;) {
    Read_Menu_Answer(app, menu.Prompt);
    const std::string& answer = app.Command_Text;
    if (answer == "x") return;
    if (answer == "all") {
      List_All_Records(app, menu);
      continue;
    }
    uint16_t n = Read_Record_Number(answer);
    // 0 stands for no number, so "0" and "65536" fall through to the filter words and end as bad
    // answers.
    if (n != 0) {
      menu.Show_Summary(app, n);
      continue;
    }
    // kind points into a constant table, not into the answer, so it stays valid when the filter
    // replaces app.Command_Text.
    if (const char* kind = Filter_Kind_Of(answer)) {
      Run_Record_Filter(app, menu, kind);
      continue;
    }
    Show_Message(app.console, menu.Bad_Answer + answer);
  }
}

void List_All_Records(RunContext& app, const RecordMenu& menu) {
  PafDatabase& db = app.db;
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print(app, menu.Listing_Start);
  long start = Elapsed_Seconds(app);
  uint32_t count = db.*menu.Count;
  ReportLine line;
  // n is wider than the 16-bit count: with 65535 records a uint16_t would wrap to 0 and the loop
  // would never end.
  for (uint32_t n = 1; n <= count; ++n) {
    menu.Resolve(db, static_cast<uint16_t>(n));
    Show_Record_Progress(app, n, count);
    menu.Print_Listing_Lines(app, n, line);
  }
  long end = Elapsed_Seconds(app);
  std::string total = Format_Text("Total %ss: %u  Run Time: %ld Seconds", menu.Word,
                                  static_cast<unsigned>(count), end - start);
  Print(app, menu.Listing_End);
  Show_Message(app.console, total);
  Clear_Report_Area(app.report);
}

void Run_Record_Filter(RunContext& app, const RecordMenu& menu, const std::string& kind) {
  PafDatabase& db = app.db;
  Draw_Title_Bar(app.console, Banner_Text);
  Ask_Text(app.console, Format_Text("Enter a %s %s filter", menu.Word, kind.c_str()));
  app.Command_Text = app.console.Reply_Text;
  const std::string filter = app.Command_Text;

  std::string heading =
      Format_Text(" %s Filter report (%s) for: %s", menu.Word, kind.c_str(), filter.c_str());
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print(app, heading);
  Print_Underline(app, heading);
  uint32_t count = db.*menu.Count;
  ReportLine line;
  for (uint32_t n = 1; n <= count; ++n) {
    Show_Record_Progress(app, n, count);
    menu.Resolve(db, static_cast<uint16_t>(n));
    // An empty filter is contained in any text, so it lists every record.
    if (!Contains_Text(menu.Filtered_Field(db, kind), filter)) continue;
    menu.Print_Filter_Lines(app, n, line);
  }
  const std::string closing = Format_Text(" End of %s Filter Report", menu.Word);
  Print_Underline(app, closing);
  Print(app, closing);
  for (int i = 0; i < menu.Blanks_After_Filter; ++i) Print(app, Log_Blank);
  Show_Message(app.console, " Done! ");
  Clear_Report_Area(app.report);
}

}  // namespace wirlo

#include "reports/mrin_menu.h"

#include "console/frames.h"
#include "paf/family_scan.h"
#include "paf/marriage.h"
#include "paf/notes.h"
#include "reports/photos.h"
#include "reports/record_number.h"
#include "reports/report_text.h"

namespace wirlo {

namespace {

constexpr const char* Mrin_Prompt = "Enter a Valid MRIN, All, NameF, DateF, PlaceF, or X (exit): ";

// The field of the marriage in db.Mrin that a filter kind tests.
const std::string& Filtered_Field(const MrinView& mrin, const std::string& kind) {
  if (kind == "Date") return mrin.Marriage_Date;
  if (kind == "Place") return mrin.Marriage_Place;
  return mrin.Couple_Text;
}

void Print_Children(RunContext& app, uint16_t mrin) {
  Print(app, " - Children of above parent(s) -");
  int count = List_Children(app.db, mrin);
  Print(app, " -------------------------------");
  Print_Text(app, " %d sibling(s)", count);
}

}  // namespace

void Run_MRIN_Menu(RunContext& app) {
  for (;;) {
    Read_Menu_Answer(app, Mrin_Prompt);
    const std::string& answer = app.Command_Text;
    if (answer == "x") return;
    if (answer == "all") {
      List_All_MRINs(app);
      continue;
    }
    uint16_t mrin = Read_Record_Number(answer);
    if (mrin != 0) {
      Show_MRIN_Summary(app, mrin);
      continue;
    }
    if (const char* kind = Filter_Kind_Of(answer)) {
      Run_MRIN_Filter(app, kind);
      continue;
    }
    Show_Message(app.console, "Non-numeric MRIN or invalid option: " + answer);
  }
}

void List_All_MRINs(RunContext& app) {
  PafDatabase& db = app.db;
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print(app, "~o~ --------------- MRINs Listing --------------");
  long start = Elapsed_Seconds(app);
  uint32_t count = db.MRIN_Count;
  ReportLine line;
  for (uint32_t m = 1; m <= count; ++m) {
    Resolve_MRIN_Name(db, static_cast<uint16_t>(m));
    Show_Record_Progress(app, m, count);
    // " MRIN: %u %s," and "        m. %s in %s"
    line.Start().Text(" MRIN: ").Number(m).Text(" ").Text(db.Mrin.Couple_Text).Text(",");
    Print(app, line.Line());
    line.Start().Text("        m. ").Text(db.Mrin.Marriage_Date).Text(" in ");
    Print(app, line.Text(db.Mrin.Marriage_Place).Line());
  }
  long end = Elapsed_Seconds(app);
  std::string total = Format_Text("Total MRINs: %u  Run Time: %ld Seconds",
                                  static_cast<unsigned>(count), end - start);
  Print(app, "~o~ ----------- End of MRINs Listing -----------");
  Show_Message(app.console, total);
  Clear_Report_Area(app.report);
}

void Run_MRIN_Filter(RunContext& app, const std::string& kind) {
  PafDatabase& db = app.db;
  Draw_Title_Bar(app.console, Banner_Text);
  Ask_Text(app.console, Format_Text("Enter a MRIN %s filter", kind.c_str()));
  app.Command_Text = app.console.Reply_Text;
  const std::string filter = app.Command_Text;

  std::string heading =
      Format_Text(" MRIN Filter report (%s) for: %s", kind.c_str(), filter.c_str());
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print(app, heading);
  Print_Underline(app, heading);
  uint32_t count = db.MRIN_Count;
  ReportLine line;
  for (uint32_t m = 1; m <= count; ++m) {
    Show_Record_Progress(app, m, count);
    Resolve_MRIN_Name(db, static_cast<uint16_t>(m));
    if (!Contains_Text(Filtered_Field(db.Mrin, kind), filter)) continue;
    // "%s %s, m. %s " with the middle dot, and "  in %s {m%u/g%u/b%u}"
    line.Start().Text(Middle_Dot).Text(" ").Text(db.Mrin.Couple_Text).Text(", m. ");
    Print(app, line.Text(db.Mrin.Marriage_Date).Text(" ").Line());
    line.Start().Text("  in ").Text(db.Mrin.Marriage_Place).Text(" {m").Number(m);
    line.Text("/g").Number(db.Mrin.Husband_RIN).Text("/b").Number(db.Mrin.Wife_RIN).Text("}");
    Print(app, line.Line());
  }
  const char* closing = " End of MRIN Filter Report";
  Print_Underline(app, closing);
  Print(app, closing);
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Show_Message(app.console, " Done! ");
  Clear_Report_Area(app.report);
}

void Show_MRIN_Summary(RunContext& app, uint16_t mrin) {
  PafDatabase& db = app.db;
  unsigned n = mrin;
  if (Resolve_MRIN_Name(db, mrin) != 0) {
    Show_Message(app.console, Format_Text("Invalid MRIN: %u", n));
    return;
  }
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  std::string heading = Format_Text("MRIN: %u    %s", n, db.Mrin.Couple_Text.c_str());
  Draw_Centred_Title_Bar(app.console, heading);
  Print(app, "~o~ " + heading);
  Print_Text(app, " Married %s in %s", db.Mrin.Marriage_Date.c_str(),
             db.Mrin.Marriage_Place.c_str());
  Print(app, "");

  if (!Setting_Is(app.settings.List_Family(), 'n')) Print_Children(app, mrin);
  if (!Setting_Is(app.settings.Skip_Photo_Question(), 'y') &&
      Ask_Yes_No(app.console, "View Photo?"))
    Show_Photo(app, PhotoKind::MRIN, mrin);
  Show_Error(app.console, " Displayed!");
  Clear_Report_Area(app.report);
}

}  // namespace wirlo

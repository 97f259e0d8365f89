#include "reports/rin_menu.h"

#include "console/frames.h"
#include "paf/family_scan.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/notes.h"
#include "paf/paf_date.h"
#include "reports/photos.h"
#include "reports/record_number.h"
#include "reports/report_text.h"

namespace wirlo {

namespace {

constexpr const char* Rin_Prompt = "Enter a Valid RIN, All, NameF, DateF, PlaceF, or X (exit): ";

// The field of the individual in db.Rin that a filter kind tests.
const std::string& Filtered_Field(const RinView& rin, const std::string& kind) {
  if (kind == "Date") return rin.Birth_Date;
  if (kind == "Place") return rin.Birth_Place;
  return rin.Full_Name;
}

void Print_Siblings(RunContext& app, uint16_t rin) {
  PafDatabase& db = app.db;
  // The parents' lookup left the mother in db.Rin.
  Resolve_RIN_Name(db, rin);
  Print(app, " - Siblings from Above Parent(s) -");
  if (db.Rin.Parent_MRIN == 0) {
    Print(app, " {Siblings not known}");
    return;
  }
  int count = List_Children(db, db.Rin.Parent_MRIN);
  Print(app, " ---------------------------------");
  Print_Text(app, " %d sibling(s)", count);
}

}  // namespace

void Run_RIN_Menu(RunContext& app) {
  for (;;) {
    Read_Menu_Answer(app, Rin_Prompt);
    const std::string& answer = app.Command_Text;
    if (answer == "x") return;
    if (answer == "all") {
      List_All_RINs(app);
      continue;
    }
    uint16_t rin = Read_Record_Number(answer);
    if (rin != 0) {
      Show_RIN_Summary(app, rin);
      continue;
    }
    if (const char* kind = Filter_Kind_Of(answer)) {
      Run_RIN_Filter(app, kind);
      continue;
    }
    Show_Message(app.console, "Non-numeric RIN or invalid option: " + answer);
  }
}

void List_All_RINs(RunContext& app) {
  PafDatabase& db = app.db;
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print(app, "~o~ ---------------- RINs Listing --------------");
  long start = Elapsed_Seconds(app);
  uint32_t count = db.RIN_Count;
  ReportLine line;
  for (uint32_t r = 1; r <= count; ++r) {
    Resolve_RIN_Name(db, static_cast<uint16_t>(r));
    Show_Record_Progress(app, r, count);
    // " RIN: %u %s," and "    b. %s in %s"
    line.Start().Text(" RIN: ").Number(r).Text(" ").Text(db.Rin.Full_Name).Text(",");
    Print(app, line.Line());
    line.Start().Text("    b. ").Text(db.Rin.Birth_Date).Text(" in ").Text(db.Rin.Birth_Place);
    Print(app, line.Line());
  }
  long end = Elapsed_Seconds(app);
  std::string total = Format_Text("Total RINs: %u  Run Time: %ld Seconds",
                                  static_cast<unsigned>(count), end - start);
  Print(app, "~o~ ------------ End of RINs Listing -----------");
  Show_Message(app.console, total);
  Clear_Report_Area(app.report);
}

void Run_RIN_Filter(RunContext& app, const std::string& kind) {
  PafDatabase& db = app.db;
  Draw_Title_Bar(app.console, Banner_Text);
  Ask_Text(app.console, Format_Text("Enter a RIN %s filter", kind.c_str()));
  app.Command_Text = app.console.Reply_Text;
  const std::string filter = app.Command_Text;

  std::string heading =
      Format_Text(" RIN Filter report (%s) for: %s", kind.c_str(), filter.c_str());
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print(app, heading);
  Print_Underline(app, heading);
  uint32_t count = db.RIN_Count;
  ReportLine line;
  for (uint32_t r = 1; r <= count; ++r) {
    Show_Record_Progress(app, r, count);
    Resolve_RIN_Name(db, static_cast<uint16_t>(r));
    if (!Contains_Text(Filtered_Field(db.Rin, kind), filter)) continue;
    // "%s %s, b. %s " with the middle dot, and "  in %s (%u)"
    line.Start().Text(Middle_Dot).Text(" ").Text(db.Rin.Full_Name).Text(", b. ");
    Print(app, line.Text(db.Rin.Birth_Date).Text(" ").Line());
    line.Start().Text("  in ").Text(db.Rin.Birth_Place).Text(" (").Number(r).Text(")");
    Print(app, line.Line());
  }
  const char* closing = " End of RIN Filter Report";
  Print_Underline(app, closing);
  Print(app, closing);
  Show_Message(app.console, " Done! ");
  Clear_Report_Area(app.report);
}

void Show_RIN_Summary(RunContext& app, uint16_t rin) {
  PafDatabase& db = app.db;
  unsigned n = rin;
  if (Resolve_RIN_Name(db, rin) != 0) {
    Show_Message(app.console, Format_Text("Invalid RIN: %u", n));
    return;
  }
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  std::string heading = Format_Text("RIN: %u    %s", n, db.Rin.Full_Name.c_str());
  Draw_Centred_Title_Bar(app.console, heading);
  Print(app, "~o~ " + heading);

  Print_Text(app, " Born %s in %s", db.Rin.Birth_Date.c_str(), db.Rin.Birth_Place.c_str());
  Print_Text(app, " Died %s in %s", db.Rin.Death_Date.c_str(), db.Rin.Death_Place.c_str());
  float born = Date_To_Years(db.Rin.Birth_Date);
  float died = Date_To_Years(db.Rin.Death_Date);
  if (born > 0 && died > 0) {
    float age = died - born;
    Print_Text(app, " Died at age %.2f", static_cast<double>(age));
  }
  Print_Text(app, " Sex: %s", db.Rin.Sex_Text.c_str());
  Print(app, "");

  uint16_t parents = db.Rin.Parent_MRIN;
  Resolve_MRIN_Name(db, parents);
  Print(app, " Child of: ");
  std::string couple = "    " + db.Mrin.Couple_Text;
  if (db.Mrin.Couple_Text != No_Parents_Text)
    couple += Format_Text("  {m%u/g%u/b%u}", static_cast<unsigned>(parents),
                          static_cast<unsigned>(db.Mrin.Husband_RIN),
                          static_cast<unsigned>(db.Mrin.Wife_RIN));
  Print(app, couple);
  Print(app, " ");

  if (!Setting_Is(app.settings.List_Family(), 'n')) Print_Siblings(app, rin);
  if (!Setting_Is(app.settings.Skip_Notes_Question(), 'y') &&
      Ask_Yes_No(app.console, "View Notes?")) {
    Clear_Report_Area(app.report);
    Print_Note_Pad(db, rin);
    Show_Message(app.console, " Done! ");
  }
  if (!Setting_Is(app.settings.Skip_Photo_Question(), 'y') &&
      Ask_Yes_No(app.console, "View Photo?"))
    Show_Photo(app, PhotoKind::RIN, rin);
  Show_Error(app.console, " Displayed!");
  Clear_Report_Area(app.report);
}

}  // namespace wirlo

/*
 * Builds the marriage reports from one shared view: Resolve_MRIN_Name loads a marriage into
 * db.Mrin, and the printing functions here take their text from it, so a marriage has to be
 * resolved before its lines are printed. The menu, the full listing and the filters run in the
 * shared record menu code, which gets the texts and functions for marriages through the Mrin_Menu
 * table. The summary is in that table too, and writes the title bar, the report lines and the
 * closing popup itself.
 */
#include "reports/mrin_menu.h"

#include "console/frames.h"
#include "paf/family_scan.h"
#include "paf/marriage.h"
#include "paf/notes.h"
#include "reports/photos.h"
#include "reports/record_menu.h"
#include "reports/report_text.h"

namespace wirlo {

namespace {

// The field of the current marriage that a filter kind tests.
const std::string& Filtered_Field(const PafDatabase& db, const std::string& kind) {
  const MrinView& mrin = db.Mrin;
  if (kind == "Date") return mrin.Marriage_Date;
  if (kind == "Place") return mrin.Marriage_Place;
  // "Name" ends here, as does any kind other than "Date" and "Place".
  return mrin.Couple_Text;
}

void Print_Children(RunContext& app, uint16_t mrin) {
  Print(app, " - Children of above parent(s) -");
  // Writes the child lines itself, so it has to run between the two rules; deleted and half
  // children count too.
  int count = List_Children(app.db, mrin);
  Print(app, " -------------------------------");
  Print_Text(app, " %d sibling(s)", count);
}

void Print_Listing_Lines(RunContext& app, uint32_t m, ReportLine& line) {
  const MrinView& mrin = app.db.Mrin;
  // " MRIN: %u %s," and "        m. %s in %s"
  line.Start().Text(" MRIN: ").Number(m).Text(" ").Text(mrin.Couple_Text).Text(",");
  Print(app, line.Line());
  line.Start().Text("        m. ").Text(mrin.Marriage_Date).Text(" in ");
  Print(app, line.Text(mrin.Marriage_Place).Line());
}

// Marriage 1 of husband 1 and wife 2 ends in "{m1/g1/b2}".
void Print_Filter_Lines(RunContext& app, uint32_t m, ReportLine& line) {
  const MrinView& mrin = app.db.Mrin;
  // "%s %s, m. %s " with the middle dot, and "  in %s {m%u/g%u/b%u}"
  line.Start().Text(Middle_Dot).Text(" ").Text(mrin.Couple_Text).Text(", m. ");
  Print(app, line.Text(mrin.Marriage_Date).Text(" ").Line());
  line.Start().Text("  in ").Text(mrin.Marriage_Place).Text(" {m").Number(m);
  line.Text("/g").Number(mrin.Husband_RIN).Text("/b").Number(mrin.Wife_RIN).Text("}");
  Print(app, line.Line());
}

}  // namespace

// The entries are positional and must keep the order of RecordMenu's fields.
const RecordMenu Mrin_Menu = {
    RecordKind::MRIN,
    "MRIN",
    "Enter a Valid MRIN, All, NameF, DateF, PlaceF, or X (exit): ",
    "Non-numeric MRIN or invalid option: ",
    "~o~ --------------- MRINs Listing --------------",
    "~o~ ----------- End of MRINs Listing -----------",
    &PafDatabase::MRIN_Count,
    Resolve_MRIN_Name,
    Print_Listing_Lines,
    Filtered_Field,
    Print_Filter_Lines,
    2,
    Show_MRIN_Summary,
};

void Run_MRIN_Menu(RunContext& app) { Run_Record_Menu(app, Mrin_Menu); }

void List_All_MRINs(RunContext& app) { List_All_Records(app, Mrin_Menu); }

void Run_MRIN_Filter(RunContext& app, const std::string& kind) {
  Run_Record_Filter(app, Mrin_Menu, kind);
}

void Show_MRIN_Summary(RunContext& app, uint16_t mrin) {
  PafDatabase& db = app.db;
  unsigned n = mrin;
  // Fails for a number above the count; a deleted marriage still resolves and gets its summary.
  if (!Resolve_MRIN_Name(db, mrin).Ok()) {
    Show_Message(app.console, Format_Text("Invalid MRIN: %u", n));
    return;
  }
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  std::string heading = Format_Text("MRIN: %u    %s", n, db.Mrin.Couple_Text.c_str());
  Draw_Centred_Title_Bar(app.console, heading);
  // The screen has the heading in its title bar, so "~o~" sends this copy to the log only.
  Print(app, "~o~ " + heading);
  Print_Text(app, " Married %s in %s", db.Mrin.Marriage_Date.c_str(),
             db.Mrin.Marriage_Place.c_str());
  Print(app, "");

  if (!Setting_Is(app.settings.List_Family(), 'n')) Print_Children(app, mrin);
  // The setting is tested first, so with 'y' the question is not even asked.
  if (!Setting_Is(app.settings.Skip_Photo_Question(), 'y') &&
      Ask_Yes_No(app.console, "View Photo?"))
    Show_Photo(app, RecordKind::MRIN, mrin);
  Show_Error(app.console, " Displayed!");
  Clear_Report_Area(app.report);
}

}  // namespace wirlo

/*
 * Supplies the individuals' side of the shared record menu and prints the full summary of one
 * person. The menu, the listing and the filters run on the Rin_Menu table, whose callbacks look up
 * a RIN and print it. The callbacks read db.Rin, the view that Resolve_RIN_Name fills, so a lookup
 * has to come before them. The summary resolves the person, then the parents' marriage and then
 * the person again for the siblings, and each step reads what the last lookup left behind.
 */
#include "reports/rin_menu.h"

#include "console/frames.h"
#include "paf/family_scan.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/notes.h"
#include "paf/paf_date.h"
#include "reports/photos.h"
#include "reports/record_menu.h"
#include "reports/report_text.h"

namespace wirlo {

namespace {

// The field of the current individual that a filter kind tests.
const std::string& Filtered_Field(const PafDatabase& db, const std::string& kind) {
  const RinView& rin = db.Rin;
  if (kind == "Date") return rin.Birth_Date;
  if (kind == "Place") return rin.Birth_Place;
  // Any kind but Date and Place, Name included, ends here.
  return rin.Full_Name;
}

// Lists the children of the parents' marriage with the person among them, so RIN 3 of the tests,
// who has three siblings, gets " 4 sibling(s)".
void Print_Siblings(RunContext& app, uint16_t rin) {
  PafDatabase& db = app.db;
  // The parents' lookup left the mother in db.Rin.
  Resolve_RIN_Name(db, rin);
  Print(app, " - Siblings from Above Parent(s) -");
  if (db.Rin.Parent_MRIN == 0) {
    Print(app, " {Siblings not known}");
    return;
  }
  // List_Children prints the rows itself and returns how many there were.
  int count = List_Children(db, db.Rin.Parent_MRIN);
  Print(app, " ---------------------------------");
  Print_Text(app, " %d sibling(s)", count);
}

// r is just the number to print; the texts come from db.Rin, so r has to be the RIN resolved last.
void Print_Listing_Lines(RunContext& app, uint32_t r, ReportLine& line) {
  const RinView& rin = app.db.Rin;
  // " RIN: %u %s," and "    b. %s in %s"
  line.Start().Text(" RIN: ").Number(r).Text(" ").Text(rin.Full_Name).Text(",");
  Print(app, line.Line());
  // The same buffer is started afresh here, so the first row has to be printed before this.
  line.Start().Text("    b. ").Text(rin.Birth_Date).Text(" in ").Text(rin.Birth_Place);
  Print(app, line.Line());
}

void Print_Filter_Lines(RunContext& app, uint32_t r, ReportLine& line) {
  const RinView& rin = app.db.Rin;
  // "%s %s, b. %s " with the middle dot, and "  in %s (%u)"
  line.Start().Text(Middle_Dot).Text(" ").Text(rin.Full_Name).Text(", b. ");
  Print(app, line.Text(rin.Birth_Date).Text(" ").Line());
  line.Start().Text("  in ").Text(rin.Birth_Place).Text(" (").Number(r).Text(")");
  Print(app, line.Line());
}

}  // namespace

// The values are matched to RecordMenu by position, so their order has to follow its declaration.
const RecordMenu Rin_Menu = {
    RecordKind::RIN,
    "RIN",
    "Enter a Valid RIN, All, NameF, DateF, PlaceF, or X (exit): ",
    "Non-numeric RIN or invalid option: ",
    "~o~ ---------------- RINs Listing --------------",
    "~o~ ------------ End of RINs Listing -----------",
    &PafDatabase::RIN_Count,
    Resolve_RIN_Name,
    Print_Listing_Lines,
    Filtered_Field,
    Print_Filter_Lines,
    0,
    Show_RIN_Summary,
};

void Run_RIN_Menu(RunContext& app) { Run_Record_Menu(app, Rin_Menu); }

void List_All_RINs(RunContext& app) { List_All_Records(app, Rin_Menu); }

void Run_RIN_Filter(RunContext& app, const std::string& kind) {
  Run_Record_Filter(app, Rin_Menu, kind);
}

void Show_RIN_Summary(RunContext& app, uint16_t rin) {
  PafDatabase& db = app.db;
  unsigned n = rin;
  // Checked before the first Print, so an invalid number gives a popup and leaves the log empty.
  if (!Resolve_RIN_Name(db, rin).Ok()) {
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
  // Both dates have to give a positive year. A death year before the birth year still passes and
  // prints a negative age.
  if (born > 0 && died > 0) {
    float age = died - born;
    Print_Text(app, " Died at age %.2f", static_cast<double>(age));
  }
  Print_Text(app, " Sex: %s", db.Rin.Sex_Text.c_str());
  Print(app, "");

  // Copied now because the marriage lookup overwrites db.Rin, and the number is needed again for
  // the {m/g/b} text.
  uint16_t parents = db.Rin.Parent_MRIN;
  Resolve_MRIN_Name(db, parents);
  Print(app, " Child of: ");
  std::string couple = "    " + db.Mrin.Couple_Text;
  // A deleted marriage still gets its numbers, as in {m3/g0/b0}; just the no-parents text goes
  // without.
  if (db.Mrin.Couple_Text != No_Parents_Text)
    couple += Format_Text("  {m%u/g%u/b%u}", static_cast<unsigned>(parents),
                          static_cast<unsigned>(db.Mrin.Husband_RIN),
                          static_cast<unsigned>(db.Mrin.Wife_RIN));
  Print(app, couple);
  Print(app, " ");

  // Siblings are left out on n alone and the questions below on y alone, so an unset or missing
  // setting gives the fullest report.
  if (!Setting_Is(app.settings.List_Family(), 'n')) Print_Siblings(app, rin);
  if (!Setting_Is(app.settings.Skip_Notes_Question(), 'y') &&
      Ask_Yes_No(app.console, "View Notes?")) {
    Clear_Report_Area(app.report);
    // The notes go by number, since db.Rin may still hold the mother when the siblings were left
    // out.
    Print_Note_Pad(db, rin);
    Show_Message(app.console, " Done! ");
  }
  if (!Setting_Is(app.settings.Skip_Photo_Question(), 'y') &&
      Ask_Yes_No(app.console, "View Photo?"))
    Show_Photo(app, RecordKind::RIN, rin);
  Show_Error(app.console, " Displayed!");
  // Cleared after the popup, so the report stays on screen until that is dismissed.
  Clear_Report_Area(app.report);
}

}  // namespace wirlo

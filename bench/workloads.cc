/*
 * Pairs each routine to be timed with the keys it will ask for and lists the pairs in one static
 * table. Run_Once builds the key script from the facts first and then passes the same facts to the
 * routine, so both sides agree on the surname or family in use. Some routines enter through the
 * menus and need keys; others call the readers directly with an empty script, which leaves the
 * menu's share of the time out.
 */
#include "bench/workloads.h"

#include <cstdio>

#include "console/progress_gauge.h"
#include "console/report_channel.h"
#include "paf/family_scan.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/notes.h"
#include "reports/export_menu.h"
#include "reports/mrin_menu.h"
#include "reports/note_menu.h"
#include "reports/photos.h"
#include "reports/rin_menu.h"
#include "shell/command_loop.h"

namespace wirlo {

namespace {

std::string No_Keys(const MaxDatabaseFacts&) { return ""; }

// NAMES at the main prompt, its total popup, then X.
std::string Names_Keys(const MaxDatabaseFacts&) { return "names\r\rx\r"; }
// The x in the script ends the loop; without it the next prompt would find no keys left and the
// run would count as failed.
void Names(RunContext& app, const MaxDatabaseFacts&) { Run_Command_Loop(app); }

void Children_Scan(RunContext& app, const MaxDatabaseFacts& facts) {
  List_Children(app.db, facts.Large_Family_MRIN);
}

void Notes_Search(RunContext& app, const MaxDatabaseFacts&) {
  Find_In_Notes(app.db, Max_Note_Find_Text);
}

// The counter is wider than the 16-bit record number, so with a count of 65535 it can reach 65536
// and end the loop, where a 16-bit one would wrap to 0.
void Note_Pad_Loop(RunContext& app, const MaxDatabaseFacts&) {
  for (uint32_t r = 1; r <= app.db.RIN_Count; ++r) Print_Note_Pad(app.db, static_cast<uint16_t>(r));
}

// What the RIN listing does per record, before the menus existed.
void Resolve_RIN_Loop(RunContext& app, const MaxDatabaseFacts&) {
  PafDatabase& db = app.db;
  char line[64];
  for (uint32_t r = 1; r <= db.RIN_Count; ++r) {
    // Must come first, since the lines below take their text from db.Rin.
    Resolve_RIN_Name(db, static_cast<uint16_t>(r));
    // Progress counts from zero: with 100 records it runs from 0 of 99 to 99 of 99. An empty
    // database never gets here, so the subtraction cannot wrap.
    Show_Progress(app.console, app.gauge, r - 1, db.RIN_Count - 1u);
    std::snprintf(line, sizeof line, " RIN: %u ", static_cast<unsigned>(r));
    Print_Line(app.report, line + db.Rin.Full_Name + ",");
    Print_Line(app.report, "    b. " + db.Rin.Birth_Date + " in " + db.Rin.Birth_Place);
  }
}

void Resolve_MRIN_Loop(RunContext& app, const MaxDatabaseFacts&) {
  PafDatabase& db = app.db;
  char line[64];
  for (uint32_t m = 1; m <= db.MRIN_Count; ++m) {
    Resolve_MRIN_Name(db, static_cast<uint16_t>(m));
    Show_Progress(app.console, app.gauge, m - 1, db.MRIN_Count - 1u);
    std::snprintf(line, sizeof line, " MRIN: %u ", static_cast<unsigned>(m));
    Print_Line(app.report, line + db.Mrin.Couple_Text + ",");
    Print_Line(app.report, "        m. " + db.Mrin.Marriage_Date + " in " + db.Mrin.Marriage_Place);
  }
}

std::string One_Enter(const MaxDatabaseFacts&) { return "\r"; }
void Rin_Export(RunContext& app, const MaxDatabaseFacts&) { Export_RINs(app); }
void Mrin_Export(RunContext& app, const MaxDatabaseFacts&) { Export_MRINs(app); }
void Rin_Listing(RunContext& app, const MaxDatabaseFacts&) { List_All_RINs(app); }
// The first Enter ends the typed surname and the second answers the wait after it.
std::string Surname_Keys(const MaxDatabaseFacts& facts) { return facts.Child_Surname + "\r\r"; }
void Rin_Name_Filter(RunContext& app, const MaxDatabaseFacts&) { Run_RIN_Filter(app, "Name"); }
std::string Nov_Keys(const MaxDatabaseFacts&) { return "Nov\r\r"; }
void Rin_Date_Filter(RunContext& app, const MaxDatabaseFacts&) { Run_RIN_Filter(app, "Date"); }
void Mrin_Listing(RunContext& app, const MaxDatabaseFacts&) { List_All_MRINs(app); }
// "View Notes?" and "View Photo?" answered no, then the closing popup.
std::string Rin_Summary_Keys(const MaxDatabaseFacts&) { return "nn\r"; }
void Rin_Summary(RunContext& app, const MaxDatabaseFacts& facts) {
  Show_RIN_Summary(app, facts.Large_Family_Child);
}
// One question fewer than the RIN summary, hence a single n.
std::string Mrin_Summary_Keys(const MaxDatabaseFacts&) { return "n\r"; }
void Mrin_Summary(RunContext& app, const MaxDatabaseFacts& facts) {
  Show_MRIN_Summary(app, facts.Large_Family_MRIN);
}
void Note_Listing(RunContext& app, const MaxDatabaseFacts&) { List_All_Note_Pads(app); }
// Types the same text that Notes_Search passes directly, so the two workloads differ by the menu
// and not by the search.
std::string Find_Keys(const MaxDatabaseFacts&) { return std::string(Max_Note_Find_Text) + "\r\r"; }
void Note_Find(RunContext& app, const MaxDatabaseFacts&) { Run_Note_Find(app); }
void Photo_Listing(RunContext& app, const MaxDatabaseFacts&) { List_Photos(app); }

}  // namespace

const std::vector<Workload>& Workloads() {
  // Built on the first call and kept until exit, so the pointers that callers hold to its entries
  // stay valid. Names must be unique, because recorded calls are cached by name, and must hold no
  // comma, which separates names in --only and --run.
  static const std::vector<Workload> all = {
      {"rin_export", "EXPORT RIN: one line per individual", No_Keys, Rin_Export},
      {"mrin_export", "EXPORT MRIN: one line per marriage, both spouses", No_Keys, Mrin_Export},
      {"rin_listing", "RIN All", One_Enter, Rin_Listing},
      {"rin_namef", "RIN NameF with a surname", Surname_Keys, Rin_Name_Filter},
      {"rin_datef_nov", "RIN DateF Nov", Nov_Keys, Rin_Date_Filter},
      {"mrin_listing", "MRIN All", One_Enter, Mrin_Listing},
      {"rin_summary", "RIN summary of a child of 8 (sibling scan)", Rin_Summary_Keys, Rin_Summary},
      {"mrin_summary", "MRIN summary of a family of 8 (children scan)", Mrin_Summary_Keys,
       Mrin_Summary},
      {"note_listing", "NOTE All", One_Enter, Note_Listing},
      {"note_find", "NOTE Find", Find_Keys, Note_Find},
      {"photo_listing", "PHOTO with 200 photo files", One_Enter, Photo_Listing},
      {"names", "NAMES at the main prompt", Names_Keys, Names},
      {"children_scan", "List_Children of a family of 8", No_Keys, Children_Scan},
      {"find_in_notes", "Find_In_Notes", No_Keys, Notes_Search},
      {"note_pad_loop", "Print_Note_Pad of every RIN", No_Keys, Note_Pad_Loop},
      {"resolve_rin_loop", "Resolve_RIN_Name of every RIN, two lines each", No_Keys,
       Resolve_RIN_Loop},
      {"resolve_mrin_loop", "Resolve_MRIN_Name of every MRIN, two lines each", No_Keys,
       Resolve_MRIN_Loop},
  };
  return all;
}

const Workload* Find_Workload(const std::string& name) {
  // Compares the whole name, case included; "RIN_export" finds nothing.
  for (const Workload& w : Workloads())
    if (name == w.Name) return &w;
  return nullptr;
}

}  // namespace wirlo

// Stand-ins for the PAF readers and report menus the shell calls, so the
// shell links and its tests run on its own branch. Deleted when the real
// ones are merged.
#include <string>

#include "console/frames.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "reports/export_menu.h"
#include "reports/mrin_menu.h"
#include "reports/note_menu.h"
#include "reports/photos.h"
#include "reports/rin_menu.h"

namespace wirlo {

namespace {

uint16_t Count_Records(PafDatabase& db, const char* name, uint32_t size) {
  ReadHandle file(db.files, name);
  if (!file.Is_Open()) return 0;
  int64_t length = file.Length();
  if (length < 1) return 0;
  return static_cast<uint16_t>((length - 1) / size);
}

void Stub_Menu(Wirlo& app, const char* prompt) {
  for (;;) {
    Draw_Title_Bar(app.console, Banner_Text);
    Write_At(app.console, 4, 2, prompt);
    std::string answer = Read_Line(app.console, 80);
    if (answer == "x" || answer == "X") return;
  }
}

}  // namespace

uint16_t Count_RINs(PafDatabase& db) { return Count_Records(db, Indiv_File, Individual_Record_Size); }
uint16_t Count_MRINs(PafDatabase& db) { return Count_Records(db, Marr_File, Marriage_Record_Size); }
uint16_t Count_Names(PafDatabase& db) { return Count_Records(db, Name_File, Name_Record_Size); }

int Lookup_Name_Token(PafDatabase& db, uint16_t pointer) {
  db.Name_Token.clear();
  if (pointer == 0) return 1;
  ReadHandle file(db.files, Name_File);
  if (!file.Is_Open()) {
    db.host.Show_Error("Error opening: NAME2.DAT");
    return 1;
  }
  char token[17];
  uint32_t offset = static_cast<uint32_t>(pointer) * Name_Record_Size;
  if (file.Length() < offset + Name_Record_Size) return 1;
  if (file.Read_At(offset + 2, token, sizeof token) != sizeof token) return 1;
  size_t n = 0;
  while (n < sizeof token && token[n] != '\0') ++n;
  db.Name_Token.assign(token, n);
  return db.Name_Token.empty() ? 1 : 0;
}

void Release_Name_Table(PafDatabase& db) {
  db.Names.Bytes.reset();
  db.Names.State = 0;
}

void Release_Couple_Table(PafDatabase& db) {
  db.Couples.Entries.reset();
  db.Couples.State = 0;
}

void List_Photos(Wirlo& app) {
  Clear_Report_Area(app.report);
  Show_Message(app.console, " Done! ");
  Clear_Report_Area(app.report);
}

void Run_RIN_Menu(Wirlo& app) {
  Stub_Menu(app, "Enter a Valid RIN, All, NameF, DateF, PlaceF, or X (exit): ");
}
void Run_MRIN_Menu(Wirlo& app) { Stub_Menu(app, "MRIN menu: X (exit): "); }
void Run_Note_Menu(Wirlo& app) { Stub_Menu(app, "NOTE menu: X (exit): "); }
void Run_Export_Menu(Wirlo& app) { Stub_Menu(app, "EXPORT menu: X (exit): "); }

}  // namespace wirlo

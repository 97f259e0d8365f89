// The readers served by the real console: report lines, failure popups and
// the gauge drawn on an in-memory screen, paged with a key source that never
// runs dry, logged to a fake file. Whatever the four files hold, the run
// ends without a stop, and the rendered screen carries no control byte but
// the renderer's own CSI sequences.
//
// Input: flags, INDIV2.DAT, MARR2.DAT and NAME2.DAT (length-led), NOTES2.DAT
// (the rest).
#include "console/stop_request.h"
#include "fuzz/fuzz_support.h"
#include "paf/family_scan.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "paf/notes.h"
#include "platform/renderer.h"
#include "shell/wirlo.h"

namespace wirlo {
namespace {

// A space for every key wait: every page pause and popup goes on.
class EndlessKeys : public KeySource {
 public:
  int Read_Key() override { return ' '; }
  void Discard_Typeahead() override {}
};

void Check_Rendered(const std::string& out) {
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c == 0x1B) {
      Fuzz_Check(i + 1 < out.size() && out[i + 1] == '[', "an escape that opens no CSI sequence");
      size_t j = i + 2;
      while (j < out.size() && out[j] >= 0x20 && out[j] <= 0x3F) ++j;
      Fuzz_Check(j < out.size() && out[j] >= 0x40 && out[j] <= 0x7E,
                 "a CSI sequence without its final byte");
      i = j;
      continue;
    }
    Fuzz_Check(c >= 0x20 && c != 0x7F, "a control byte on the terminal");
    // C1 controls are C2 80 to C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < out.size())
      Fuzz_Check(static_cast<unsigned char>(out[i + 1]) >= 0xA0, "a C1 control on the terminal");
  }
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  FuzzInput input(data, size);
  FuzzFiles split = Split_Files(input, 4);
  FakeFileSystem files;
  FakeMemory memory;
  FakeClock clock;
  EndlessKeys keys;
  NullDisplay display;
  FakeProcessStarter processes;
  Platform platform{files, memory, clock, keys, display, processes};
  ScreenGrid grid;
  RunContext app(platform, grid);
  for (int i = 0; i < 4; ++i)
    if (split.Present[i]) files.Put(Database_Files[i], split.Bytes[i]);
  if (split.Flags & 1) memory.refuse_from = 0;
  app.report.Wait_Mode = (split.Flags & 2) != 0;
  if (split.Flags & 4) {
    Open_Log(app.report, files, clock, "WIRLO.LOG");
    app.report.Log_Mode = true;
  }

  PafDatabase& db = app.db;
  Take_Record_Counts(db);
  try {
    for (uint32_t r = 0; r < Capped(db.RIN_Count + 2u, 64); ++r) {
      uint16_t rin = static_cast<uint16_t>(r);
      if (Resolve_RIN_Name(db, rin).Ok()) {
        Print_Line(app.report, db.Rin.Full_Name);
        Print_Line(app.report, db.Rin.Birth_Date + " " + db.Rin.Birth_Place);
      }
      Print_Note_Pad(db, rin);
    }
    for (uint32_t m = 0; m < Capped(db.MRIN_Count + 2u, 4); ++m) {
      Resolve_MRIN_Name(db, static_cast<uint16_t>(m));
      Print_Line(app.report, db.Mrin.Couple_Text);
      List_Children(db, static_cast<uint16_t>(m));
    }
    Find_In_Notes(db, "e");
  } catch (const StopRequest&) {
    Fuzz_Check(false, "a stop with keys still coming");
  }
  Close_Log(app.report);
  RenderTarget target;
  Check_Rendered(Render_Frame(nullptr, grid, target));
  Release_Couple_Table(db);
  Release_Name_Table(db);
  Fuzz_Check(files.Open_Handles() == 0, "a handle left open");
  return 0;
}

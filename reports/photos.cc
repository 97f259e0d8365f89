#include "reports/photos.h"

#include <string>

#include "console/frames.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/photo_name.h"
#include "reports/report_text.h"

namespace wirlo {

namespace {

constexpr const char* Viewer_Program = "PHOTO.DRV";
// The viewer that comes with the program, installed beside it.
constexpr const char* Installed_Viewer = "wirlo-photo";

}  // namespace

void Show_Photo(RunContext& app, RecordKind kind, uint16_t number) {
  PhotoFile photo = Find_Photo(app.platform.files, kind, number);
  if (photo.Form == PhotoForm::None) {
    Show_Error(app.console, kind == RecordKind::RIN ? " No Photo for this Individual!"
                                                    : " No Photo for this Marriage!");
    return;
  }
  // The folder's own PHOTO.DRV comes first; where there is none, or it cannot
  // start here (a DOS program), the installed viewer shows the picture with
  // the same argument. Their status is not looked at: a viewer that fails,
  // or none at all, leaves the same screen as one that showed the picture.
  const std::string argument = "~" + photo.Name;
  ProcessStarter& processes = app.platform.processes;
  if (!processes.Run_Program(Viewer_Program, {Viewer_Program, argument}).Started)
    processes.Run_Installed_Program(Installed_Viewer, {Installed_Viewer, argument});
  Draw_Title_Bar(app.console, Banner_Text);
}

void List_Photos(RunContext& app) {
  Clear_Report_Area(app.report);
  Print(app, "The following RINs have photos:");
  List_RIN_Photos(app);
  Print(app, " ");
  Print(app, "The following MRINs have photos:");
  List_MRIN_Photos(app);
  Print(app, " ");
  Print(app, " ");
  Show_Message(app.console, " Done! ");
  Clear_Report_Area(app.report);
}

void List_Record_Photos(RunContext& app, RecordKind kind) {
  PafDatabase& db = app.db;
  const bool individuals = kind == RecordKind::RIN;
  uint32_t count = individuals ? db.RIN_Count : db.MRIN_Count;
  for (uint32_t n = 1; n <= count; ++n) {
    Show_Record_Progress(app, n, count);
    PhotoFile photo = Find_Photo(app.platform.files, kind, static_cast<uint16_t>(n));
    if (photo.Form == PhotoForm::None) continue;
    const std::string* name;
    if (individuals) {
      Resolve_RIN_Name(db, static_cast<uint16_t>(n));
      name = &db.Rin.Full_Name;
    } else {
      Resolve_MRIN_Name(db, static_cast<uint16_t>(n));
      name = &db.Mrin.Couple_Text;
    }
    // A marriage's BMP line has the number in four columns, every other line in five.
    const char* format =
        !individuals && photo.Form == PhotoForm::Bmp ? "%4u (%s): %s" : "%5u (%s): %s";
    Print_Text(app, format, static_cast<unsigned>(n), name->c_str(), photo.Name.c_str());
  }
}

}  // namespace wirlo

#include "reports/photos.h"

#include <string>

#include "console/frames.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "reports/report_text.h"

namespace wirlo {

namespace {

constexpr const char* Viewer_Program = "PHOTO.DRV";

enum class PhotoType { None, GIF, BMP };

struct PhotoFile {
  PhotoType Type = PhotoType::None;
  std::string Name;  // e.g. "RIN12.GIF"
};

// The GIF is tried first, the BMP only when there is no GIF.
PhotoFile Find_Photo(RunContext& app, PhotoKind kind, uint16_t number) {
  const char* stem = kind == PhotoKind::RIN ? "RIN" : "MRIN";
  unsigned n = number;
  PhotoFile photo;
  photo.Name = Format_Text("%s%u.GIF", stem, n);
  if (app.platform.files.Exists(photo.Name)) {
    photo.Type = PhotoType::GIF;
    return photo;
  }
  photo.Name = Format_Text("%s%u.BMP", stem, n);
  if (app.platform.files.Exists(photo.Name)) {
    photo.Type = PhotoType::BMP;
    return photo;
  }
  return PhotoFile{};
}

}  // namespace

void Show_Photo(RunContext& app, PhotoKind kind, uint16_t number) {
  PhotoFile photo = Find_Photo(app, kind, number);
  if (photo.Type == PhotoType::None) {
    Show_Error(app.console, kind == PhotoKind::RIN ? " No Photo for this Individual!"
                                                   : " No Photo for this Marriage!");
    return;
  }
  // The viewer's result is not looked at: a viewer that is missing or
  // fails leaves the same screen as one that showed the picture.
  app.platform.processes.Run_Program(Viewer_Program, {Viewer_Program, "~" + photo.Name});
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

void List_RIN_Photos(RunContext& app) {
  uint32_t count = app.db.RIN_Count;
  for (uint32_t n = 1; n <= count; ++n) {
    Show_Record_Progress(app, n, count);
    PhotoFile photo = Find_Photo(app, PhotoKind::RIN, static_cast<uint16_t>(n));
    if (photo.Type == PhotoType::None) continue;
    Resolve_RIN_Name(app.db, static_cast<uint16_t>(n));
    Print_Text(app, "%5u (%s): %s", static_cast<unsigned>(n), app.db.Rin.Full_Name.c_str(),
               photo.Name.c_str());
  }
}

void List_MRIN_Photos(RunContext& app) {
  uint32_t count = app.db.MRIN_Count;
  for (uint32_t n = 1; n <= count; ++n) {
    Show_Record_Progress(app, n, count);
    PhotoFile photo = Find_Photo(app, PhotoKind::MRIN, static_cast<uint16_t>(n));
    if (photo.Type == PhotoType::None) continue;
    Resolve_MRIN_Name(app.db, static_cast<uint16_t>(n));
    // A BMP line has the MRIN in four columns, a GIF line in five.
    Print_Text(app, photo.Type == PhotoType::GIF ? "%5u (%s): %s" : "%4u (%s): %s",
               static_cast<unsigned>(n), app.db.Mrin.Couple_Text.c_str(), photo.Name.c_str());
  }
}

}  // namespace wirlo

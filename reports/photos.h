// Photo files named after RINs and MRINs beside the PAF files, shown by the
// outside viewer PHOTO.DRV, or by the viewer installed beside the program
// when the folder has no PHOTO.DRV that starts.
#ifndef WIRLO_REPORTS_PHOTOS_H_
#define WIRLO_REPORTS_PHOTOS_H_

#include <cstdint>

#include "paf/record_kind.h"
#include "reports/run_context.h"

namespace wirlo {

void Show_Photo(RunContext& app, RecordKind kind, uint16_t number);
// The photo listing of both kinds, under one heading each.
void List_Photos(RunContext& app);
// One line per record of the kind that has a photo file.
void List_Record_Photos(RunContext& app, RecordKind kind);
inline void List_RIN_Photos(RunContext& app) { List_Record_Photos(app, RecordKind::RIN); }
inline void List_MRIN_Photos(RunContext& app) { List_Record_Photos(app, RecordKind::MRIN); }

}  // namespace wirlo

#endif  // WIRLO_REPORTS_PHOTOS_H_

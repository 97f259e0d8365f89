// Photo files named after RINs and MRINs beside the PAF files, shown by the
// outside viewer PHOTO.DRV.
#ifndef WIRLO_REPORTS_PHOTOS_H_
#define WIRLO_REPORTS_PHOTOS_H_

#include <cstdint>

#include "reports/run_context.h"

namespace wirlo {

enum class PhotoKind { RIN, MRIN };

void Show_Photo(RunContext& app, PhotoKind kind, uint16_t number);
void List_Photos(RunContext& app);
void List_RIN_Photos(RunContext& app);
void List_MRIN_Photos(RunContext& app);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_PHOTOS_H_

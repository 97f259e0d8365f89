// The bundled sample database: an invented family over seven generations,
// from Württemberg and the Loire to Ohio, made to show every report.
#ifndef WIRLO_SAMPLE_SAMPLE_FAMILY_H_
#define WIRLO_SAMPLE_SAMPLE_FAMILY_H_

#include "paf/writer/paf_writer.h"

namespace wirlo {

// The four PAF files of the sample family.
PafWriter Build_Sample_Family();

}  // namespace wirlo

#endif  // WIRLO_SAMPLE_SAMPLE_FAMILY_H_

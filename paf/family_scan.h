// Children of a couple, found by scanning every individual's parent MRIN.
#ifndef WIRLO_PAF_FAMILY_SCAN_H_
#define WIRLO_PAF_FAMILY_SCAN_H_

#include <cstdint>

#include "paf/paf_database.h"

namespace wirlo {

// Prints one line per full or half child of the couple of MRIN m through
// db.host and returns the number of lines printed. The current views are
// left as they are.
int List_Children(PafDatabase& db, uint16_t mrin);

}  // namespace wirlo

#endif  // WIRLO_PAF_FAMILY_SCAN_H_

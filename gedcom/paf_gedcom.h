// Reads a PAF 2 database through the paf/ readers into the GEDCOM model:
// the live individuals and marriages, their texts assembled and their dates
// decoded as Wirlo shows them, deleted records left out.
#ifndef WIRLO_GEDCOM_PAF_GEDCOM_H_
#define WIRLO_GEDCOM_PAF_GEDCOM_H_

#include "gedcom/gedcom_model.h"
#include "paf/paf_database.h"

namespace wirlo {

// What the reading met that the database should not hold.
struct GedcomLoadReport {
  int Skipped_Records = 0;  // damaged records left out
  int Damaged_Links = 0;    // links, notes and tokens pointing outside their file
};

// Fills model with every record of db (whose counts are taken) and links
// it. Each damaged record or link is reported through db.host.Show_Error
// with its RIN or MRIN, and the reading goes on; progress goes to
// db.host.Show_Progress, one call per record.
GedcomLoadReport Load_Gedcom_Model(PafDatabase& db, GedcomModel& model);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_PAF_GEDCOM_H_

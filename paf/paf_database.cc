/*
 * Fills the database's three record counts by asking each file's own counting function in turn.
 */
#include "paf/paf_database.h"

#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"

namespace wirlo {

void Take_Record_Counts(PafDatabase& db) {
  db.RIN_Count = Count_RINs(db);
  db.MRIN_Count = Count_MRINs(db);
  db.Name_Count = Count_Names(db);
}

}  // namespace wirlo

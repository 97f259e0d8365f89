// Writes a PAF 2 database as GEDCOM, read through the paf/ readers one
// record at a time: the live individuals and marriages, their texts
// assembled and their dates decoded as Wirlo shows them, deleted records
// left out, and the pictures that the photo rule finds beside the PAF files.
// Only the couples and the record numbers are held for the links, so the
// memory needed does not grow with the database's texts.
#ifndef WIRLO_GEDCOM_PAF_GEDCOM_H_
#define WIRLO_GEDCOM_PAF_GEDCOM_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/gedcom_model.h"
#include "paf/paf_database.h"
#include "platform/clock.h"

namespace wirlo {

// Where the GEDCOM text goes, a piece at a time.
class GedcomSink {
 public:
  virtual ~GedcomSink() = default;
  // False when the text could not be written; the conversion then stops.
  virtual bool Write(std::string_view text) = 0;
};

class StringSink : public GedcomSink {
 public:
  std::string Text;
  bool Write(std::string_view text) override {
    Text.append(text);
    return true;
  }
};

// The pictures the photo rule finds, by record number (index 0 unused);
// empty when none are linked.
struct PhotoTable {
  std::vector<PhotoForm> RIN, MRIN;
};

// The photo rule over every RIN and MRIN of db: one or two lookups each.
PhotoTable Find_Photos(PafDatabase& db);
// The same from the entries of the folder db's files are in, listed once:
// only a name found among them (platform/dos_name.h) is looked up in db's
// files, so a record no entry could be the photo of costs no call.
PhotoTable Find_Photos(PafDatabase& db, const std::vector<std::string>& folder_entries);

struct GedcomSettings {
  LocalTime Date;  // HEAD DATE and TIME
  PhotoTable Photos;
  // Put before a picture's file name to make its FILE value ("../db/").
  std::string Media_Prefix;
  // The name a picture found under its DOS name (RIN12.GIF) has in the
  // folder; null: the DOS name itself.
  std::function<std::string(const std::string& dos_name)> Disk_Name;
};

// What the reading met that the database should not hold.
struct GedcomLoadReport {
  int Skipped_Records = 0;  // damaged records left out
  int Damaged_Links = 0;    // links, notes and tokens pointing outside their file
  bool Written = true;      // false when the sink failed: the text is cut short
};

// Writes every record of db (whose counts are taken) to out. Each damaged record or link
// is reported through db.host.Show_Error with its RIN or MRIN, and the
// conversion goes on; progress goes to db.host.Show_Progress, one call per
// record.
GedcomLoadReport Write_Gedcom_Database(PafDatabase& db, const GedcomSettings& settings,
                                       GedcomSink& out);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_PAF_GEDCOM_H_

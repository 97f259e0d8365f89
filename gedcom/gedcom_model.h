// The database as the GEDCOM writer sees it: the live individuals and
// marriages with their texts still in code page 437, dates as their packed
// fields and display text, and the links between them by record number.
#ifndef WIRLO_GEDCOM_GEDCOM_MODEL_H_
#define WIRLO_GEDCOM_GEDCOM_MODEL_H_

#include <cstdint>
#include <string>
#include <vector>

#include "paf/paf_date.h"

namespace wirlo {

struct GedcomDate {
  PafDateFields Fields{0, 0, 0, 0, 0};
  std::string Text;  // as Decode_Date writes it
};

struct GedcomEvent {
  GedcomDate Date;
  std::string Place;  // the place pieces joined by ", "; empty when none
};

struct GedcomPerson {
  uint16_t RIN = 0;
  std::vector<std::string> Given;  // the given pieces in name order, none empty
  std::string Surname;             // record bytes 0-1
  std::string Title;               // record bytes 8-9
  char Sex = 'U';                  // 'M', 'F' or 'U'
  GedcomEvent Birth, Death;
  uint16_t Parent_MRIN = 0;             // 0 = none
  std::vector<uint16_t> Spouse_MRINs;   // filled by Link_Gedcom_Model
  std::vector<std::string> Note_Lines;  // the note pad, one entry per line
};

struct GedcomFamily {
  uint16_t MRIN = 0;
  uint16_t Husband_RIN = 0, Wife_RIN = 0;  // 0 = not recorded
  std::vector<uint16_t> Child_RINs;        // filled by Link_Gedcom_Model
  GedcomEvent Marriage;
  bool Divorced = false;
};

struct GedcomModel {
  std::vector<GedcomPerson> People;    // live individuals
  std::vector<GedcomFamily> Families;  // live marriages
};

// Puts people and families in record order, drops every link to a record
// the model does not hold (deleted or damaged ones), and fills the links
// the PAF files keep only one way: each family's children, in RIN order,
// and each person's marriages, in MRIN order.
void Link_Gedcom_Model(GedcomModel& model);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_MODEL_H_

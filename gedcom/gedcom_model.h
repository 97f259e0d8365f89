// The database as the GEDCOM writer sees it: one individual or marriage at
// a time with its texts still in code page 437 and its dates as their packed
// fields and display text, and the links between records by record number,
// kept as small tables so that no more than one record is held at a time.
#ifndef WIRLO_GEDCOM_GEDCOM_MODEL_H_
#define WIRLO_GEDCOM_GEDCOM_MODEL_H_

#include <cstdint>
#include <string>
#include <vector>

#include "paf/paf_date.h"
#include "paf/photo_name.h"

namespace wirlo {

struct GedcomDate {
  PafDateFields Fields{0, 0, 0, 0, 0};
  std::string Text;  // as Decode_Date writes it
};

struct GedcomEvent {
  GedcomDate Date;
  std::string Place;  // the place pieces joined by ", "; empty when none
};

// The picture of a record: the file the photo rule finds for it.
struct GedcomPhoto {
  PhotoForm Form = PhotoForm::None;  // None: no picture
  std::string File;                  // the FILE value, UTF-8
  std::string Title;                 // the TITL value, code page 437; "" for none
};

struct GedcomPerson {
  uint16_t RIN = 0;
  std::vector<std::string> Given;  // the given pieces in name order, none empty
  std::string Surname;             // record bytes 0-1
  std::string Title;               // record bytes 8-9
  char Sex = 'U';                  // 'M', 'F' or 'U'
  GedcomEvent Birth, Death;
  uint16_t Parent_MRIN = 0;             // 0 = none
  std::vector<uint16_t> Spouse_MRINs;   // in MRIN order
  std::vector<std::string> Note_Lines;  // the note pad, one entry per line
  bool Has_Photo = false;               // linked to its OBJE record
};

struct GedcomFamily {
  uint16_t MRIN = 0;
  uint16_t Husband_RIN = 0, Wife_RIN = 0;  // 0 = not recorded
  std::vector<uint16_t> Child_RINs;        // in RIN order
  GedcomEvent Marriage;
  bool Divorced = false;
  bool Has_Photo = false;
};

// The links that the PAF files keep only one way, between the records the
// GEDCOM file holds: each person's marriages (from the couples), each
// family's children (from the parent MRINs). Families are added first, in
// MRIN order, then people in RIN order; a link to a record that is not
// added (deleted, damaged or past the end) is dropped.
class FamilyLinks {
 public:
  // A family the file holds, with its recorded husband and wife (0 none).
  void Add_Family(uint16_t mrin, uint16_t husband, uint16_t wife);
  bool Holds_Family(uint16_t mrin) const { return mrin != 0 && family_held_[mrin]; }
  // The held families whose husband or wife rin is, in MRIN order, each once.
  std::vector<uint16_t> Spouse_MRINs(uint16_t rin);

  // A person the file holds; parent_mrin is kept when that family is held.
  void Add_Person(uint16_t rin, uint16_t parent_mrin);
  bool Holds_Person(uint16_t rin) const { return rin != 0 && person_held_[rin]; }
  // The held people whose parent family mrin is, in RIN order. Valid once
  // every person is added.
  std::vector<uint16_t> Child_RINs(uint16_t mrin);

 private:
  // An index of record numbers by owner: the entries of owner n are
  // Entries[Start[n] .. Start[n + 1]).
  struct Index {
    std::vector<uint32_t> Start;
    std::vector<uint16_t> Entries;
  };
  // Builds an index from (owner, entry) pairs added in entry order.
  static void Build(Index& index, const std::vector<std::pair<uint16_t, uint16_t>>& pairs);
  static std::vector<uint16_t> Entries_Of(const Index& index, uint16_t owner);

  std::vector<bool> family_held_ = std::vector<bool>(65536);
  std::vector<bool> person_held_ = std::vector<bool>(65536);
  std::vector<std::pair<uint16_t, uint16_t>> spouses_;   // (rin, mrin)
  std::vector<std::pair<uint16_t, uint16_t>> children_;  // (mrin, rin)
  Index spouse_index_, child_index_;
  bool spouses_built_ = false, children_built_ = false;
};

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_MODEL_H_

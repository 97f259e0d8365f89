// The GEDCOM 5.5.1 text of the database's records, in UTF-8: a header
// naming Wirlo, one INDI per person, one FAM per family, one OBJE per
// picture, the trailer. Records are named after their record numbers (@I12@
// for RIN 12, @F7@ for MRIN 7, @MI12@ and @MF7@ for their pictures). Every
// line ends in a line feed and is at most Gedcom_Line_Limit bytes long.
#ifndef WIRLO_GEDCOM_GEDCOM_WRITER_H_
#define WIRLO_GEDCOM_GEDCOM_WRITER_H_

#include <cstdint>
#include <string>

#include "gedcom/gedcom_model.h"
#include "platform/clock.h"
#include "version.h"

namespace wirlo {

constexpr const char* Gedcom_Tool_Version = WIRLO_VERSION;

// HEAD, dated when, and the submitter record the header points to.
std::string Gedcom_Header(const LocalTime& when);
std::string Gedcom_Person(const GedcomPerson& person);
std::string Gedcom_Family(const GedcomFamily& family);
// The OBJE record of the picture of RIN number (kind 'I') or MRIN number
// (kind 'F'): its FILE with the FORM and, when there is one, the TITL.
std::string Gedcom_Photo(char kind, uint16_t number, const GedcomPhoto& photo);
constexpr const char* Gedcom_Trailer = "0 TRLR\n";

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_WRITER_H_

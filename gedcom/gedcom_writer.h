// The GEDCOM 5.5.1 text of a linked GedcomModel, in UTF-8: a header naming
// Wirlo, one INDI per person, one FAM per family, the trailer. Records are
// named after their record numbers (@I12@ for RIN 12, @F7@ for MRIN 7).
// Every line ends in a line feed.
#ifndef WIRLO_GEDCOM_GEDCOM_WRITER_H_
#define WIRLO_GEDCOM_GEDCOM_WRITER_H_

#include <string>

#include "gedcom/gedcom_model.h"
#include "version.h"

namespace wirlo {

constexpr const char* Gedcom_Tool_Version = WIRLO_VERSION;

// HEAD and the submitter record the header points to.
std::string Gedcom_Header();
std::string Gedcom_Person(const GedcomPerson& person);
std::string Gedcom_Family(const GedcomFamily& family);
constexpr const char* Gedcom_Trailer = "0 TRLR\n";

// The whole file for a model that Link_Gedcom_Model has linked.
std::string Write_Gedcom(const GedcomModel& model);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_WRITER_H_

// Full names and places assembled from name table tokens. A missing token
// (pointer 0, or not found) adds nothing, not even its separator; the
// assembled text is held whole, however long.
#ifndef WIRLO_PAF_NAME_ASSEMBLY_H_
#define WIRLO_PAF_NAME_ASSEMBLY_H_

#include <cstdint>
#include <string>

#include "paf/paf_database.h"

namespace wirlo {

constexpr const char* Not_Known_Text = "{not known}";

// The name pieces of an individual, by the role their position gives them.
struct NamePointers {
  uint16_t Given[3];  // placed first, second and third
  uint16_t Surname;   // placed fourth, followed by ", "
  uint16_t Suffix;    // placed fifth, after the comma
};

// "Given1 Given2 Given3 Surname, Suffix", or "{not known}" when all are
// empty, written over text, whose buffer is kept for the next one. Five
// token lookups.
void Assemble_Full_Name_Into(PafDatabase& db, const NamePointers& name, std::string& text);
// The tokens joined by ", ", or "{not known}". Five token lookups.
std::string Assemble_Place(PafDatabase& db, const uint16_t (&place)[5]);
// The same written over text, whose buffer is kept for the next one.
void Assemble_Place_Into(PafDatabase& db, const uint16_t (&place)[5], std::string& text);

// Drops one trailing blank, then one trailing comma, of an assembled text.
void Trim_Joined(std::string& text);

}  // namespace wirlo

#endif  // WIRLO_PAF_NAME_ASSEMBLY_H_

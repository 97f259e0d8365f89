// A deterministic PAF 2 database of the largest size the format allows:
// 65,535 individuals and 65,535 marriages over about 20,000 name and place
// tokens, families of 0 to 8 children, some deleted and divorced records and
// notes for a quarter of the individuals. The same bytes on every run, so
// figures taken on different days compare.
#ifndef WIRLO_BENCH_MAX_DATABASE_H_
#define WIRLO_BENCH_MAX_DATABASE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "paf/writer/paf_writer.h"

namespace wirlo {

// What a benchmark needs to know about the generated database.
struct MaxDatabaseFacts {
  uint16_t Large_Family_MRIN = 0;   // a marriage with 8 children
  uint16_t Large_Family_Child = 0;  // one of those children (a RIN)
  std::string Child_Surname;        // that child's surname, for a name filter
  uint32_t Token_Count = 0;
  uint32_t Note_Count = 0;   // individuals with a note pad
  uint32_t Note_Blocks = 0;  // blocks of NOTES2.DAT after the header
  uint32_t Deleted_RINs = 0, Deleted_MRINs = 0, Divorced_MRINs = 0;
  uint32_t Children_Linked = 0;  // individuals with a parent MRIN
};

// The word that a few percent of the notes hold, for the note search.
constexpr const char* Max_Note_Find_Text = "cavalry";

PafWriter Build_Max_Database(MaxDatabaseFacts* facts = nullptr);

// The 200 photo file names the photo listing finds: RIN and MRIN numbers
// spread over the whole range, GIF and BMP, a few records with both.
std::vector<std::string> Max_Photo_Names();

// Writes the four PAF files, the photo files (a few bytes each; their
// contents are never read) and the facts (Max_Facts_Name) into the
// directory. False on failure.
bool Write_Max_Database(const std::string& directory, MaxDatabaseFacts* facts = nullptr);
// Reads the facts that Write_Max_Database left in the directory.
bool Read_Max_Facts(const std::string& directory, MaxDatabaseFacts& facts);

constexpr const char* Max_Facts_Name = "MAXDB.TXT";

}  // namespace wirlo

#endif  // WIRLO_BENCH_MAX_DATABASE_H_

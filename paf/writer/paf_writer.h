// Builds the four files of a PAF 2 database in memory, for tests, the
// sample database and benchmarks. Records are described by their content
// (names, places and notes as text, tokens interned as they come) or given
// raw; the file images are plain strings that a test may cut or damage
// before putting them into a fake file system or a directory.
#ifndef WIRLO_PAF_WRITER_PAF_WRITER_H_
#define WIRLO_PAF_WRITER_PAF_WRITER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/paf_date.h"

namespace wirlo {

class FakeFileSystem;

// A packed date's fields; qualifier Qualifier_None unless given.
inline PafDateFields Date_Of(unsigned year, unsigned month_code = 0, unsigned day = 0,
                             unsigned qualifier = Qualifier_None, unsigned dd_flag = 0) {
  return PafDateFields{year, month_code, day, qualifier, dd_flag};
}
// The four bytes, in file order, of a date's fields (each cut to its width).
void Pack_Date(const PafDateFields& date, uint8_t* bytes);

// The record bytes of decoded records, the inverse of the decoders.
std::string Encode_Individual(const IndividualRecord& record);
std::string Encode_Marriage(const MarriageRecord& record);

// UTF-8 text as code page 437 bytes; characters it lacks, and bytes that
// start no well-formed sequence, become '?'.
std::string Cp437_From_Utf8(std::string_view text);

class PafWriter {
 public:
  struct Person {
    std::vector<std::string> Given{};  // up to three given names
    std::string Surname{};
    std::string Title{};    // placed after the comma, e.g. "Jr"
    char Sex = 'M';         // 'M', 'F', 'D' for a deleted record, anything else unknown
    PafDateFields Birth{};  // all zero: no date
    std::vector<std::string> Birth_Place{};  // up to five pieces; "" leaves one empty
    PafDateFields Death{};
    std::vector<std::string> Death_Place{};
    uint16_t Parent_MRIN = 0;
    std::string Note{};         // lines separated by '\n'; written as a chain
    uint16_t Note_Pointer = 0;  // used when Note is empty
  };

  struct Couple {
    uint16_t Husband = 0;
    uint16_t Wife = 0;
    PafDateFields Date{};
    std::vector<std::string> Place{};  // up to five pieces
    char Status = 0;                   // 'D' deleted, 'Y' divorced
  };

  // Each file starts with its header record, all zero.
  PafWriter();

  // The pointer of a token, adding it on first use; 0 for "". Tokens are cut
  // to 17 bytes. 0 too when the table already holds 65535 tokens.
  uint16_t Name(std::string_view token);
  // A token record of exactly these bytes (up to 17, NUL padded), not shared.
  uint16_t Raw_Name(std::string_view bytes);

  // Each returns the new record's number, or 0 when the file already holds
  // 65535 records (nothing is added then).
  uint16_t Individual(const Person& person);
  uint16_t Individual_Record(const IndividualRecord& record);
  uint16_t Marriage(const Couple& couple);
  uint16_t Marriage_Record(const MarriageRecord& record);

  // A note pad of text lines, written as one chain of new blocks; returns
  // its first block, 0 for an empty text.
  uint16_t Note(std::string_view text);
  // A raw data stream spread over new blocks linked in order.
  uint16_t Note_Stream(std::string_view data);
  // One block of up to 254 data bytes (zero padded) and an explicit link.
  uint16_t Note_Block(std::string_view data, uint16_t link);
  // The number the next note block will get.
  uint16_t Next_Note_Block() const;
  void Set_Note_Link(uint16_t block, uint16_t link);

  // The data stream a note pad of text lines is written as: lines end in
  // 0, 0 (with a 1 after it before an empty line), the last in 0, 0, 0.
  static std::string Encode_Note_Text(std::string_view text);

  void Put_Into(FakeFileSystem& files) const;
  // Writes the four files into the directory, creating it. False on failure.
  bool Write_To_Directory(const std::string& path) const;

  // The file images, header included.
  std::string Name_Dat, Indiv_Dat, Marr_Dat, Notes_Dat;

 private:
  void Place_Pointers(const std::vector<std::string>& pieces, uint16_t (&pointers)[5]);

  std::unordered_map<std::string, uint16_t> interned_;
};

}  // namespace wirlo

#endif  // WIRLO_PAF_WRITER_PAF_WRITER_H_

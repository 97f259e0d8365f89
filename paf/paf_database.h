// The PAF 2 database as the readers see it: the platform services they use,
// the record counts taken at start-up, the two in-memory tables and the
// shared result areas that each lookup overwrites.
#ifndef WIRLO_PAF_PAF_DATABASE_H_
#define WIRLO_PAF_PAF_DATABASE_H_

#include <cstdint>
#include <memory>
#include <string>

#include "paf/paf_host.h"
#include "platform/files.h"
#include "platform/memory.h"

namespace wirlo {

// A copy of NAME2.DAT, loaded on the first lookup of a nonzero pointer.
struct NameTable {
  uint8_t State = 0;  // 0 not loaded, 1 loaded, 2 unavailable (read from the file)
  std::unique_ptr<uint8_t[]> Bytes;
  uint32_t Length = 0;
};

// The husband and wife columns of MARR2.DAT, loaded on the first Load_Couple.
struct CoupleTable {
  uint8_t State = 0;                   // 0 not loaded, 1 loaded, 2 unavailable (read from the file)
  std::unique_ptr<uint8_t[]> Entries;  // 4 bytes per MRIN 1..MRIN_Count
  uint32_t Count = 0;
};

// The current individual, filled by Resolve_RIN_Name. Texts are held whole,
// even when longer than the fields PAF declared.
struct RinView {
  std::string Full_Name, Birth_Date, Birth_Place, Death_Date, Death_Place, Sex_Text;
  uint16_t Parent_MRIN = 0;
  uint16_t Note_Pointer = 0;

  // Empties the view but keeps the texts' buffers: a scan resolves every
  // record into the same view.
  void Clear() {
    for (std::string* text :
         {&Full_Name, &Birth_Date, &Birth_Place, &Death_Date, &Death_Place, &Sex_Text})
      text->clear();
    Parent_MRIN = 0;
    Note_Pointer = 0;
  }
};

// The current marriage, filled by Resolve_MRIN_Name.
struct MrinView {
  std::string Couple_Text, Marriage_Date, Marriage_Place;
  uint16_t Husband_RIN = 0;
  uint16_t Wife_RIN = 0;

  // Empties the view but keeps the texts' buffers.
  void Clear() {
    Couple_Text.clear();
    Marriage_Date.clear();
    Marriage_Place.clear();
    Husband_RIN = 0;
    Wife_RIN = 0;
  }
};

struct PafDatabase {
  PafDatabase(FileSystem& files, Memory& memory, PafHost& host)
      : files(files), memory(memory), host(host) {}

  FileSystem& files;
  Memory& memory;
  PafHost& host;

  uint16_t RIN_Count = 0;
  uint16_t MRIN_Count = 0;
  uint16_t Name_Count = 0;

  NameTable Names;
  CoupleTable Couples;

  // The current individual and marriage: only Resolve_RIN_Name and
  // Resolve_MRIN_Name write them, when a report asks. The other readers
  // resolve into views of their own.
  RinView Rin;
  MrinView Mrin;
  RinView Husband_View;    // Resolve_MRIN_Name's own view of the husband, kept for its buffers
  std::string Name_Token;  // result of Lookup_Name_Token
  std::string Date_Text;   // result of Decode_Date
};

// Counts the records of INDIV2.DAT, MARR2.DAT and NAME2.DAT, in that order,
// into RIN_Count, MRIN_Count and Name_Count: the start-up step that the
// readers rely on. A file that cannot be opened counts 0.
void Take_Record_Counts(PafDatabase& db);

// The DOS names of the four files, as messages show them.
constexpr const char* Indiv_File = "INDIV2.DAT";
constexpr const char* Marr_File = "MARR2.DAT";
constexpr const char* Name_File = "NAME2.DAT";
constexpr const char* Notes_File = "NOTES2.DAT";
// All four: the files a log or export must never replace.
constexpr const char* Database_Files[] = {Indiv_File, Marr_File, Name_File, Notes_File};

}  // namespace wirlo

#endif  // WIRLO_PAF_PAF_DATABASE_H_

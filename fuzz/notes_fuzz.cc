// The note readers over INDIV2.DAT and NOTES2.DAT of any bytes: chains that
// loop, link past the end or back to the header all end; the note pad of
// every RIN prints, the search over all pads ends, and every line it shows
// holds the search text.
//
// Input: flags, the search text and INDIV2.DAT (length-led), NOTES2.DAT (the
// rest). NAME2.DAT is empty, so names read as "{not known}".
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "paf/individual.h"
#include "paf/name_table.h"
#include "paf/notes.h"

namespace wirlo {
namespace {

// Checks each line the search prints against the search text.
class SearchHost : public CountingHost {
 public:
  std::string search;
  bool searching = false;  // a note pad may hold lines that look like matches
  void Print_Line(std::string_view line) override {
    CountingHost::Print_Line(line);
    if (searching && line.rfind("\xFA ", 0) == 0)
      Fuzz_Check(Contains_Text(line.substr(2), search), "a found line without the search text");
  }
};

uint32_t Blocks_In(const std::string& notes) {
  return static_cast<uint32_t>((notes.size() + Note_Block_Size - 1) / Note_Block_Size);
}

// A chain read straight through: it ends, and reads each block at most once.
void Check_Chain(FakeFileSystem& files, const std::string& notes, uint16_t first_block) {
  ReadHandle file(files, Notes_File);
  if (!file.Is_Open()) return;
  NoteStream stream(file, first_block);
  uint64_t bytes = 0;
  while (stream.Next() >= 0) ++bytes;
  Fuzz_Check(stream.Blocks_Read() <= Blocks_In(notes), "a chain read a block twice");
  Fuzz_Check(bytes == uint64_t{stream.Blocks_Read()} * Note_Data_Size,
             "a chain gave other bytes than its blocks");
  Fuzz_Check(stream.Next() < 0, "a stream went on after its end");
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  FuzzInput input(data, size);
  uint8_t flags = input.Byte();
  std::string search = input.Piece();
  std::string indiv = input.Piece();
  std::string notes = input.Rest();

  FakeFileSystem files;
  FakeMemory memory;
  SearchHost host;
  host.search = search;
  PafDatabase db(files, memory, host);
  files.Put(Indiv_File, indiv);
  files.Put(Name_File, "");
  bool notes_present = (flags & 0x10) == 0;
  if (notes_present) files.Put(Notes_File, notes);
  if (flags & 1) memory.refuse_from = 0;
  db.RIN_Count = Count_RINs(db);

  // The same bytes as a stream in memory, read both ways.
  {
    NoteStream pad(notes);
    size_t text = 0;
    for (const std::string& line : Note_Pad_Lines(pad)) text += line.size();
    Fuzz_Check(text <= notes.size() + 1, "the pad printed more text than the stream holds");
    NoteStream lines(notes);
    text = 0;
    size_t count = 0;
    for (const std::string& line : Search_Lines(lines)) {
      text += line.size();
      ++count;
    }
    Fuzz_Check(text <= notes.size() + count, "the search saw more text than the stream holds");
  }

  uint32_t walked = Capped(db.RIN_Count + 2u, 512);
  for (uint32_t r = 0; r < walked; ++r) {
    uint16_t rin = static_cast<uint16_t>(r);
    long lines = host.lines;
    bool printed = Print_Note_Pad(db, rin).Ok();
    if (rin == 0 || rin > db.RIN_Count) {
      Fuzz_Check(!printed && host.lines == lines, "a note pad for a RIN outside the count");
      continue;
    }
    if (notes_present) Fuzz_Check(printed && host.lines > lines, "a counted RIN printed no pad");
    IndividualRecord record;
    if (r <= 64 && Read_Individual(db, rin, record).Ok())
      Check_Chain(files, notes, record.Note_Pointer);
  }
  // Chains from every block of the file.
  for (uint32_t b = 0; b < Capped(Blocks_In(notes) + 1, 64); ++b)
    Check_Chain(files, notes, static_cast<uint16_t>(b));

  host.searching = true;
  bool complete = Find_In_Notes(db, search).Ok();
  if (notes_present && !(flags & 1)) Fuzz_Check(complete, "the search stopped early");
  if (notes_present) Fuzz_Check(host.errors == 0, "an error with every file present");
  Fuzz_Check(files.Open_Handles() == 0, "a handle left open");
  Release_Name_Table(db);
  return 0;
}

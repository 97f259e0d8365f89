// Shared pieces of the fuzz targets: cutting one fuzzer input into the files
// a reader opens, a database over fake files, a host that only counts, and a
// check that stops the run with a message when an invariant breaks.
#ifndef WIRLO_FUZZ_FUZZ_SUPPORT_H_
#define WIRLO_FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "paf/paf_database.h"
#include "paf/paf_host.h"
#include "platform/testing/fake_platform.h"

namespace wirlo {

// Reads an input front to back. Missing bytes read as 0 and empty pieces.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}

  uint8_t Byte();
  uint16_t Word();  // low byte first
  // A piece led by its 2-byte length, low byte first, cut to what is left.
  std::string Piece();
  std::string Rest();

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// The input format of the database targets: a flags byte, then the files in
// the order given, each but the last led by its 2-byte length; the last
// takes the rest of the input.
//   flags bit 0      the memory refuses every buffer (the readers' fallbacks)
//   flags bits 4-7   file 1-4 of the list is missing
struct FuzzFiles {
  uint8_t Flags = 0;
  std::string Bytes[4];
  bool Present[4] = {false, false, false, false};
};
FuzzFiles Split_Files(FuzzInput& input, int count);
// The inverse, for the corpus maker.
std::string Join_Files(uint8_t flags, const std::string* files, int count);

// A host that keeps only counts and the last line, and checks the progress
// calls it gets.
class CountingHost : public PafHost {
 public:
  long errors = 0;
  long lines = 0;
  std::string last_line;
  void Show_Error(std::string_view text) override;
  void Print_Line(std::string_view line) override;
  void Show_Progress(uint32_t index, uint32_t last) override;
};

// The fakes and a database over them, with the counts taken as start-up does.
struct FuzzDatabase {
  FakeFileSystem files;
  FakeMemory memory;
  CountingHost host;
  PafDatabase db{files, memory, host};

  // Puts the present files under the names (in the order of the split) and
  // counts the records.
  void Open(const FuzzFiles& split, const char* const* names, int count);
  bool All_Present = true;
};

// Stops the run (abort) with the message when the condition is false.
void Fuzz_Check(bool condition, const char* what);

// The counts a target walks are capped so that one input stays cheap; the
// readers themselves are never capped.
inline uint32_t Capped(uint32_t count, uint32_t cap) { return count < cap ? count : cap; }

}  // namespace wirlo

#endif  // WIRLO_FUZZ_FUZZ_SUPPORT_H_

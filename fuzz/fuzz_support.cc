/*
 * Cuts a fuzz input into files, lays a database over them and aborts the run when a check fails.
 * The FuzzInput readers share one position, so the order of calls decides which bytes each file
 * gets, and Split_Files and Join_Files must keep the same layout. Open puts the files in place
 * before it counts their records.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"

namespace wirlo {

uint8_t FuzzInput::Byte() { return at_ < bytes_.size() ? static_cast<uint8_t>(bytes_[at_++]) : 0; }

uint16_t FuzzInput::Word() {
  // The low byte is read in its own statement because the operands of | have no fixed order of
  // evaluation. Bytes 34 12 give 0x1234.
  uint16_t low = Byte();
  return static_cast<uint16_t>(low | (Byte() << 8));
}

std::string FuzzInput::Piece() {
  size_t length = Word();
  // The position never passes the end, so this subtraction cannot wrap.
  size_t left = bytes_.size() - at_;
  if (length > left) length = left;
  std::string piece(bytes_.substr(at_, length));
  at_ += length;
  return piece;
}

std::string FuzzInput::Rest() {
  std::string rest(bytes_.substr(at_));
  at_ = bytes_.size();
  return rest;
}

FuzzFiles Split_Files(FuzzInput& input, int count) {
  FuzzFiles split;
  split.Flags = input.Byte();
  for (int i = 0; i < count; ++i) {
    split.Bytes[i] = i + 1 < count ? input.Piece() : input.Rest();
    // Flags 0x20 mark the second file as missing. Its bytes are consumed all the same, so the
    // files after it do not shift.
    split.Present[i] = (split.Flags & (0x10 << i)) == 0;
  }
  return split;
}

std::string Join_Files(uint8_t flags, const std::string* files, int count) {
  std::string joined(1, static_cast<char>(flags));
  for (int i = 0; i < count; ++i) {
    if (i + 1 < count) {
      // Two bytes hold a length of at most 65535; a longer file is cut to that, unless it is the
      // last.
      size_t n = files[i].size() > 0xFFFF ? 0xFFFF : files[i].size();
      joined.push_back(static_cast<char>(n & 0xFF));
      joined.push_back(static_cast<char>(n >> 8));
      joined += files[i].substr(0, n);
    } else {
      joined += files[i];
    }
  }
  return joined;
}

void CountingHost::Show_Error(std::string_view text) {
  ++errors;
  // Searching backwards from position 0 tests the prefix only.
  Fuzz_Check(text.rfind("Error opening: ", 0) == 0, "an error that is not an open failure");
}

void CountingHost::Print_Line(std::string_view line) {
  ++lines;
  last_line.assign(line);
}

void CountingHost::Show_Progress(uint32_t index, uint32_t last) {
  Fuzz_Check(index <= last, "progress past its last record");
}

// All_Present is only ever lowered here, so a second Open on the same database would keep an
// earlier false.
void FuzzDatabase::Open(const FuzzFiles& split, const char* const* names, int count) {
  for (int i = 0; i < count; ++i) {
    if (split.Present[i])
      files.Put(names[i], split.Bytes[i]);
    else
      All_Present = false;
  }
  if (split.Flags & 1) memory.refuse_from = 0;
  Take_Record_Counts(db);
}

void Fuzz_Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace wirlo

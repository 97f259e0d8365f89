/*
 * Assembles four record files as strings, each opening with an all-zero header record and growing
 * by fixed-size appends. Individual and Marriage first turn names, places and notes into 16-bit
 * numbers through Name and Note, fill a record struct with them, and pass it to an encoder that
 * yields the bytes to append. A record's number is its position in its file; as the header takes
 * position 0, 0 is free to mean "none" or "full". Put_Into and Write_To_Directory hand over the
 * strings as they stand at that moment.
 */
#include "paf/writer/paf_writer.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "paf/byte_order.h"
#include "paf/name_table.h"
#include "paf/note_chain.h"
#include "platform/cp437.h"
#include "platform/testing/fake_platform.h"
#include "platform/utf8.h"

namespace wirlo {

namespace {

// Record numbers are 16 bits wide: 65536 records use up 0 to 65535, and one more would wrap to 0.
constexpr size_t Max_Records = 65536;  // header included

void Put_Date(uint8_t* at, const PafDateFields& date) { Pack_Date(date, at); }

// To be called after the append, since it gives the index of the last record. With 21-byte name
// records, a header and one token make 42 bytes, so 42 / 21 - 1 = 1.
uint16_t Record_Number(const std::string& file, uint32_t size) {
  return static_cast<uint16_t>(file.size() / size - 1);
}

}  // namespace

void Pack_Date(const PafDateFields& date, uint8_t* bytes) {
  // From the top: 12 bits of year, 5 of month, 5 of day, 2 of qualifier, 8 of flag. The masks keep
  // an oversized field from spilling into its neighbour. 5 January 1850 with qualifier and flag 0
  // gives 0x73A09400, stored as 73 A0 94 00.
  uint32_t v = ((date.Year & 0xFFFu) << 20) | ((date.Month_Code & 0x1Fu) << 15) |
               ((date.Day & 0x1Fu) << 10) | ((date.Qualifier & 0x3u) << 8) | (date.DD_Flag & 0xFFu);
  bytes[0] = static_cast<uint8_t>(v >> 24);
  bytes[1] = static_cast<uint8_t>(v >> 16);
  bytes[2] = static_cast<uint8_t>(v >> 8);
  bytes[3] = static_cast<uint8_t>(v);
}

std::string Encode_Individual(const IndividualRecord& r) {
  // Zeroed first, because the offsets below leave gaps (25 to 34, for one) that must not carry
  // stray stack bytes.
  uint8_t b[Individual_Record_Size] = {};
  Put_Word(b + 0, r.Name.Surname);
  for (int i = 0; i < 3; ++i) Put_Word(b + 2 + 2 * i, r.Name.Given[i]);
  Put_Word(b + 8, r.Name.Suffix);
  b[10] = r.Sex_Byte;
  // Dates are already packed in file order, so they are copied as bytes and not put as words. Each
  // is followed directly by its five place pointers: 11 + 4 = 15 and 35 + 4 = 39.
  std::memcpy(b + 11, r.Birth_Date, 4);
  std::memcpy(b + 35, r.Death_Date, 4);
  for (int i = 0; i < 5; ++i) {
    Put_Word(b + 15 + 2 * i, r.Birth_Place[i]);
    Put_Word(b + 39 + 2 * i, r.Death_Place[i]);
  }
  Put_Word(b + 78, r.Parent_MRIN);
  Put_Word(b + 90, r.Note_Pointer);
  return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

std::string Encode_Marriage(const MarriageRecord& r) {
  uint8_t b[Marriage_Record_Size] = {};
  Put_Word(b + 0, r.Husband_RIN);
  Put_Word(b + 2, r.Wife_RIN);
  std::memcpy(b + 6, r.Date, 4);
  for (int i = 0; i < 5; ++i) Put_Word(b + 10 + 2 * i, r.Place[i]);
  b[27] = r.Status;
  return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

std::string Cp437_From_Utf8(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // Decoding and mapping can both fail, and either way the whole step of c.Length bytes yields
    // one '?', so the output may be shorter than the input.
    Utf8Char c = Read_Utf8(text, i);
    // ASCII as it is, control characters included.
    int byte = !c.Valid              ? -1
               : c.Code_Point < 0x80 ? static_cast<int>(c.Code_Point)
                                     : Unicode_To_Cp437(c.Code_Point);
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    i += c.Length;
  }
  return out;
}

PafWriter::PafWriter()
    : Name_Dat(Name_Record_Size, '\0'),
      Indiv_Dat(Individual_Record_Size, '\0'),
      Marr_Dat(Marriage_Record_Size, '\0'),
      Notes_Dat(Note_Block_Size, '\0') {}

// Leaves interned_ alone, so a later Name call with the same text still adds a record of its own.
uint16_t PafWriter::Raw_Name(std::string_view bytes) {
  if (Name_Dat.size() / Name_Record_Size >= Max_Records) return 0;
  std::string record(Name_Record_Size, '\0');
  record.replace(Name_Token_Offset, std::min<size_t>(bytes.size(), Name_Token_Width),
                 bytes.substr(0, Name_Token_Width));
  record.resize(Name_Record_Size, '\0');
  Name_Dat += record;
  return Record_Number(Name_Dat, Name_Record_Size);
}

uint16_t PafWriter::Name(std::string_view token) {
  if (token.empty()) return 0;
  // Cut before the lookup, so that long tokens differing only after the 17th byte share one
  // record.
  std::string key(token.substr(0, Name_Token_Width));
  auto found = interned_.find(key);
  if (found != interned_.end()) return found->second;
  uint16_t pointer = Raw_Name(key);
  // A 0 from a full table is not remembered as if it were a pointer.
  if (pointer != 0) interned_.emplace(std::move(key), pointer);
  return pointer;
}

void PafWriter::Place_Pointers(const std::vector<std::string>& pieces, uint16_t (&pointers)[5]) {
  // Missing pieces and empty ones both become 0; pieces after the fifth are ignored.
  for (size_t i = 0; i < 5; ++i) pointers[i] = i < pieces.size() ? Name(pieces[i]) : 0;
}

uint16_t PafWriter::Individual(const Person& p) {
  IndividualRecord r{};
  // Tokens get their numbers in the order of these calls: given names, surname, title, birth
  // place, death place. Reordering them changes the name file's bytes.
  for (size_t i = 0; i < 3; ++i) r.Name.Given[i] = i < p.Given.size() ? Name(p.Given[i]) : 0;
  r.Name.Surname = Name(p.Surname);
  r.Name.Suffix = Name(p.Title);
  r.Sex_Byte = static_cast<uint8_t>(p.Sex);
  Put_Date(r.Birth_Date, p.Birth);
  Place_Pointers(p.Birth_Place, r.Birth_Place);
  Put_Date(r.Death_Date, p.Death);
  Place_Pointers(p.Death_Place, r.Death_Place);
  r.Parent_MRIN = p.Parent_MRIN;
  // Note text wins over an explicit Note_Pointer, which lets a caller aim a record at any block,
  // even one not written yet.
  r.Note_Pointer = p.Note.empty() ? p.Note_Pointer : Note(p.Note);
  return Individual_Record(r);
}

uint16_t PafWriter::Individual_Record(const IndividualRecord& record) {
  if (Indiv_Dat.size() / Individual_Record_Size >= Max_Records) return 0;
  Indiv_Dat += Encode_Individual(record);
  return Record_Number(Indiv_Dat, Individual_Record_Size);
}

uint16_t PafWriter::Marriage(const Couple& c) {
  MarriageRecord r{};
  r.Husband_RIN = c.Husband;
  r.Wife_RIN = c.Wife;
  Put_Date(r.Date, c.Date);
  Place_Pointers(c.Place, r.Place);
  r.Status = static_cast<uint8_t>(c.Status);
  return Marriage_Record(r);
}

uint16_t PafWriter::Marriage_Record(const MarriageRecord& record) {
  if (Marr_Dat.size() / Marriage_Record_Size >= Max_Records) return 0;
  Marr_Dat += Encode_Marriage(record);
  return Record_Number(Marr_Dat, Marriage_Record_Size);
}

// Traced for "a\n\nb": 'a', 0, 0, then 1 because the next line is empty, then 0, 0, 'b', 0, 0, 0.
// An empty first line needs no 1, as no zeros precede it.
std::string PafWriter::Encode_Note_Text(std::string_view text) {
  std::string stream;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    stream.append(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    stream.append(2, '\0');
    start = end + 1;
    // 0, 0, 0 would end the pad: an empty line starts with a 1 instead.
    size_t next_end = text.find('\n', start);
    // The second test catches text ending in a newline: the last line is then empty, but no
    // further newline exists for next_end to find.
    if (next_end == start || start == text.size()) stream.push_back('\x01');
  }
  stream.append(3, '\0');
  return stream;
}

uint16_t PafWriter::Note(std::string_view text) {
  if (text.empty()) return 0;
  return Note_Stream(Encode_Note_Text(text));
}

uint16_t PafWriter::Note_Stream(std::string_view data) {
  uint16_t first = Next_Note_Block();
  // Rounds up, so 600 bytes take 3 blocks of 254. Empty data still takes one block, giving the
  // caller a number to point at.
  size_t blocks = data.empty() ? 1 : (data.size() + Note_Data_Size - 1) / Note_Data_Size;
  for (size_t i = 0; i < blocks; ++i) {
    // Links are worked out ahead of the append, which relies on the chain's blocks being
    // consecutive; the last one gets 0.
    uint16_t link = i + 1 < blocks ? static_cast<uint16_t>(first + i + 1) : 0;
    Note_Block(data.substr(std::min(data.size(), i * Note_Data_Size), Note_Data_Size), link);
  }
  return first;
}

uint16_t PafWriter::Note_Block(std::string_view data, uint16_t link) {
  if (Notes_Dat.size() / Note_Block_Size >= Max_Records) return 0;
  std::string block(Note_Block_Size, '\0');
  Put_Word(reinterpret_cast<uint8_t*>(&block[0]), link);
  block.replace(2, std::min<size_t>(data.size(), Note_Data_Size), data.substr(0, Note_Data_Size));
  block.resize(Note_Block_Size, '\0');
  Notes_Dat += block;
  return Record_Number(Notes_Dat, Note_Block_Size);
}

uint16_t PafWriter::Next_Note_Block() const {
  // The header counts as block 0, so the block count is also the next number. A full file's 65536
  // wraps to 0.
  return static_cast<uint16_t>(Notes_Dat.size() / Note_Block_Size);
}

void PafWriter::Set_Note_Link(uint16_t block, uint16_t link) {
  size_t at = static_cast<size_t>(block) * Note_Block_Size;
  // Notes_Dat is public and may have been cut short, so a link that would not fit inside it is
  // ignored.
  if (at + 2 > Notes_Dat.size()) return;
  Put_Word(reinterpret_cast<uint8_t*>(&Notes_Dat[at]), link);
}

void PafWriter::Put_Into(FakeFileSystem& files) const {
  files.Put(Name_File, Name_Dat);
  files.Put(Indiv_File, Indiv_Dat);
  files.Put(Marr_File, Marr_Dat);
  files.Put(Notes_File, Notes_Dat);
}

bool PafWriter::Write_To_Directory(const std::string& path) const {
  std::error_code error;
  // The error_code overload reports failure without throwing, and an existing directory is no
  // error.
  std::filesystem::create_directories(path, error);
  if (error) return false;
  const std::pair<const char*, const std::string*> files[] = {{Name_File, &Name_Dat},
                                                              {Indiv_File, &Indiv_Dat},
                                                              {Marr_File, &Marr_Dat},
                                                              {Notes_File, &Notes_Dat}};
  for (const auto& file : files) {
    std::ofstream out(std::filesystem::path(path) / file.first, std::ios::binary | std::ios::trunc);
    out.write(file.second->data(), static_cast<std::streamsize>(file.second->size()));
    // Files written before a failure stay in the directory.
    if (!out) return false;
  }
  return true;
}

}  // namespace wirlo

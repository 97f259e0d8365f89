/*
 * Turns the linked blocks of a note, or bytes held in memory, into one run of bytes. Next serves
 * the loaded block and leaves its end to Next_Slow, which follows the link through Load_Block,
 * where Visit turns down a block already taken. The end looks the same whatever caused it, so a
 * caller must ask Read_Status afterwards to tell a failed read from a finished note.
 */
#include "paf/note_chain.h"

#include <algorithm>
#include <cstring>

#include "paf/byte_order.h"
#include "paf/paf_database.h"

namespace wirlo {

namespace {

// Past this many blocks a chain keeps its visited blocks in a bitmap.
constexpr size_t Short_Chain = 64;

}  // namespace

NoteStream::NoteStream(std::string_view bytes) : memory_(bytes) {}

NoteStream::NoteStream(ReadHandle& file, uint16_t first_block) : file_(&file) {
  if (first_block != 0) Load_Block(first_block);
}

bool NoteStream::Visit(uint16_t block) {
  if (visited_bits_.empty()) {
    if (std::find(visited_.begin(), visited_.end(), block) != visited_.end()) return false;
    visited_.push_back(block);
    // Searching the list is cheap while it is short. The 65th block moves it into 65536 bits, one
    // for each possible block number; from then on the bitmap is no longer empty, which selects
    // the other branch.
    if (visited_.size() > Short_Chain) {
      visited_bits_.assign(65536, false);
      for (uint16_t b : visited_) visited_bits_[b] = true;
      visited_.clear();
    }
    return true;
  }
  if (visited_bits_[block]) return false;
  visited_bits_[block] = true;
  return true;
}

bool NoteStream::Load_Block(uint16_t block) {
  // Cleared before any check, so each failing exit leaves an empty block without a link and
  // further calls keep returning -1.
  data_length_ = 0;
  position_ = 0;
  link_ = 0;
  if (block == 0) return false;
  uint32_t offset = block * Note_Block_Size;
  if (!Visit(block)) return false;
  std::memset(block_, 0, sizeof block_);
  // A block at or past the end of the file reads as nothing and ends the
  // stream, so the file is not measured: one read per block is the cost.
  size_t got = 0;
  read_ = file_->Read_At(offset, block_, sizeof block_, got);
  if (!read_.Ok() || got == 0) return false;
  ++blocks_read_;
  link_ = Word_At(block_, sizeof block_, 0);
  data_length_ = Note_Data_Size;
  return true;
}

int NoteStream::Next_Slow() {
  if (file_ == nullptr) {
    if (position_ >= memory_.size()) return -1;
    return static_cast<uint8_t>(memory_[position_++]);
  }
  while (position_ >= data_length_) {
    if (link_ == 0 || !Load_Block(link_)) return -1;
  }
  return block_[2 + position_++];
}

// Stops at the end of the loaded block even in mid-line; the caller's next call of Next brings in
// the following block.
void NoteStream::Take_Plain(std::string& text) {
  const uint8_t* bytes;
  size_t left;
  if (file_ != nullptr) {
    bytes = block_ + 2 + position_;
    left = position_ < data_length_ ? data_length_ - position_ : 0;
  } else {
    bytes = reinterpret_cast<const uint8_t*>(memory_.data()) + position_;
    left = position_ < memory_.size() ? memory_.size() - position_ : 0;
  }
  size_t n = 0;
  while (n < left && bytes[n] > 1) ++n;
  text.append(reinterpret_cast<const char*>(bytes), n);
  position_ += n;
}

Status Read_Note_Stream(FileSystem& files, uint16_t first_block, std::string& stream) {
  stream.clear();
  ReadHandle file(files, Notes_File);
  if (!file.Is_Open()) return file.Open_Status();
  NoteStream note(file, first_block);
  for (int c = note.Next(); c >= 0; c = note.Next()) stream.push_back(static_cast<char>(c));
  return note.Read_Status();
}

}  // namespace wirlo

// The data byte stream of one note in NOTES2.DAT: 256-byte blocks, block n
// at n * 256, block 0 the header. Bytes 0-1 of a block link to the next
// block of the note (low byte first, 0 = last block); bytes 2..255 are data,
// and a line or a control sequence may run on into the next block.
//
// A damaged chain ends the stream where the damage is: a link past the end
// of the file, back to block 0, or to a block this chain already read. So
// every walk ends, after at most one read per distinct block.
#ifndef WIRLO_PAF_NOTE_CHAIN_H_
#define WIRLO_PAF_NOTE_CHAIN_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/status.h"

namespace wirlo {

constexpr uint32_t Note_Block_Size = 256;
constexpr uint32_t Note_Data_Size = Note_Block_Size - 2;

class NoteStream {
 public:
  // A stream held in memory (tests and tools).
  explicit NoteStream(std::string_view bytes);
  // The chain of file that starts at first_block; one read per block, made
  // when the stream reaches it. A block cut short by the end of the file has
  // its missing bytes as 0. The file must stay open while the stream is read.
  NoteStream(ReadHandle& file, uint16_t first_block);

  // The next data byte, or -1 at the end of the stream. Inline for the
  // bytes of a block already read: a note search takes every byte here.
  int Next() {
    if (file_ != nullptr && position_ < data_length_) return block_[2 + position_++];
    return Next_Slow();
  }
  // Appends the bytes from here up to the next 0 or 1 (the note's control
  // bytes) to text, as far as the stream has read, and moves past them: the
  // plain text of a line in one piece instead of byte by byte.
  void Take_Plain(std::string& text);
  uint32_t Blocks_Read() const { return blocks_read_; }
  // Ok unless a read of a block failed (which also ends the stream): the
  // readers take that as the file not opening.
  const Status& Read_Status() const { return read_; }

 private:
  int Next_Slow();
  bool Load_Block(uint16_t block);
  bool Visit(uint16_t block);

  ReadHandle* file_ = nullptr;
  std::string_view memory_;
  size_t position_ = 0;
  uint8_t block_[Note_Block_Size] = {};
  size_t data_length_ = 0;  // data bytes of the current block
  uint16_t link_ = 0;
  uint32_t blocks_read_ = 0;
  Status read_;
  std::vector<uint16_t> visited_;   // while the chain is short
  std::vector<bool> visited_bits_;  // once it is long
};

// Reads the whole data stream of the note that starts at first_block.
// When NOTES2.DAT cannot be opened or read, says why (no message).
Status Read_Note_Stream(FileSystem& files, uint16_t first_block, std::string& stream);

}  // namespace wirlo

#endif  // WIRLO_PAF_NOTE_CHAIN_H_

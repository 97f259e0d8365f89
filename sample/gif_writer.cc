/*
 * Encodes pictures as a GIF, or as an animation when there are several. Encode_Gif checks all
 * frames before it writes a byte, then writes the header, one colour table shared by the frames,
 * and each frame's pixels through Encode_Gif_Lzw. No real compression takes place: each index goes
 * out as a literal, and regular clear codes keep the code width fixed.
 */
#include "sample/gif_writer.h"

namespace wirlo {

namespace {

constexpr int Min_Code_Size = 8;
// The literals take codes 0 to 255, so 256 clears the table, 257 ends the data and nine bits hold
// each code.
constexpr unsigned Clear_Code = 1u << Min_Code_Size;
constexpr unsigned End_Code = Clear_Code + 1;
constexpr int Code_Bits = Min_Code_Size + 1;
// After a clear code each literal but the first adds a table entry in the
// decoder; 254 literals fill it up to code 510, one short of 10-bit codes.
constexpr int Literals_Per_Clear = (1 << Min_Code_Size) - 2;

void Put_16(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Packs the codes low bits first. Between calls at most 7 bits wait in bits_, so a new code brings
// it to 16 at most.
class BitPacker {
 public:
  void Put(unsigned code) {
    // The first clear code, 256, gives byte 0x00 and leaves one set bit. A literal 5 then makes 5
    // * 2 + 1 = 11, byte 0x0B, with two bits waiting.
    bits_ |= static_cast<unsigned long>(code) << count_;
    count_ += Code_Bits;
    while (count_ >= 8) {
      bytes_.push_back(static_cast<char>(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  std::string Finish() {
    // The last partial byte is filled up with zero bits.
    if (count_ > 0) bytes_.push_back(static_cast<char>(bits_ & 0xFF));
    count_ = 0;
    bits_ = 0;
    return bytes_;
  }

 private:
  unsigned long bits_ = 0;
  int count_ = 0;
  std::string bytes_;
};

}  // namespace

std::string Encode_Gif_Lzw(const std::vector<unsigned char>& indices) {
  BitPacker packer;
  packer.Put(Clear_Code);
  int since_clear = 0;
  for (unsigned char index : indices) {
    // Tested before the literal is sent, so 254 pixels need no second clear code and 255 pixels
    // do.
    if (since_clear == Literals_Per_Clear) {
      packer.Put(Clear_Code);
      since_clear = 0;
    }
    packer.Put(index);
    ++since_clear;
  }
  packer.Put(End_Code);
  const std::string data = packer.Finish();

  std::string out(1, static_cast<char>(Min_Code_Size));
  // 600 bytes become blocks of 255, 255 and 90, each behind its length byte.
  for (size_t at = 0; at < data.size(); at += 255) {
    const size_t length = data.size() - at < 255 ? data.size() - at : 255;
    out.push_back(static_cast<char>(length));
    out.append(data, at, length);
  }
  out.push_back('\0');
  return out;
}

std::string Encode_Gif(const std::vector<IndexedPicture>& frames, int delay_centiseconds) {
  if (frames.empty()) return "";
  // The palette of the first frame serves all frames; those of the others are not read.
  const IndexedPicture& first = frames[0];
  if (first.Width <= 0 || first.Height <= 0 || first.Width > 0xFFFF || first.Height > 0xFFFF ||
      first.Palette.empty() || first.Palette.size() > 256) {
    return "";
  }
  for (const IndexedPicture& frame : frames) {
    if (frame.Width != first.Width || frame.Height != first.Height ||
        frame.Indices.size() != static_cast<size_t>(first.Width) * first.Height) {
      return "";
    }
    for (unsigned char index : frame.Indices) {
      if (index >= first.Palette.size()) return "";
    }
  }
  // The colour table holds 2^(n+1) entries; the unused ones stay black.
  int table_bits = 0;
  while ((1u << (table_bits + 1)) < first.Palette.size()) ++table_bits;

  std::string out = "GIF89a";
  Put_16(out, first.Width);
  Put_16(out, first.Height);
  // Five colours give table_bits 2, a table of 8 entries and the flag byte 0xF2.
  out.push_back(static_cast<char>(0x80 | (7 << 4) | table_bits));  // global table, 8-bit colour
  out.push_back('\0');                                             // background index
  out.push_back('\0');                                             // no pixel aspect ratio
  for (unsigned i = 0; i < (1u << (table_bits + 1)); ++i) {
    PaletteColour c = i < first.Palette.size() ? first.Palette[i] : PaletteColour();
    out.push_back(static_cast<char>(c.Red));
    out.push_back(static_cast<char>(c.Green));
    out.push_back(static_cast<char>(c.Blue));
  }
  if (frames.size() > 1) {
    // The length is given because the text holds zero bytes, where a plain C string would end: 3 +
    // 11 + 5 = 19.
    out += std::string(
        "\x21\xFF\x0B"
        "NETSCAPE2.0"
        "\x03\x01\x00\x00\x00",
        19);
  }
  for (const IndexedPicture& frame : frames) {
    if (frames.size() > 1) {
      out += std::string("\x21\xF9\x04\x04", 4);  // graphic control: keep the frame
      Put_16(out, delay_centiseconds);
      out += std::string("\x00\x00", 2);
    }
    out.push_back(',');
    Put_16(out, 0);
    Put_16(out, 0);
    Put_16(out, frame.Width);
    Put_16(out, frame.Height);
    out.push_back('\0');  // no local table, not interlaced
    out += Encode_Gif_Lzw(frame.Indices);
  }
  out.push_back(';');
  return out;
}

}  // namespace wirlo

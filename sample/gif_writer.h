// A small GIF89a encoder for the sample pictures. The LZW stream sends a
// clear code often enough that codes never grow past 9 bits: the files are
// a little larger than a real compressor's but every decoder reads them.
#ifndef WIRLO_SAMPLE_GIF_WRITER_H_
#define WIRLO_SAMPLE_GIF_WRITER_H_

#include <string>
#include <vector>

namespace wirlo {

// One colour of a palette.
struct PaletteColour {
  unsigned char Red = 0;
  unsigned char Green = 0;
  unsigned char Blue = 0;
};

// A picture of palette indices.
struct IndexedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<PaletteColour> Palette;  // 1 to 256 colours
  std::vector<unsigned char> Indices;  // Width * Height, rows top to bottom
};

// The GIF file of one or more frames of the same size and palette (more than
// one makes an endlessly looping animation, delay in 1/100 s per frame).
// Returns an empty string when the pictures do not fit together or an
// index is outside the palette.
std::string Encode_Gif(const std::vector<IndexedPicture>& frames, int delay_centiseconds);

// The LZW data of one image as GIF packs it: the minimum code size byte,
// the sub-blocks of at most 255 bytes, and the empty block.
std::string Encode_Gif_Lzw(const std::vector<unsigned char>& indices);

}  // namespace wirlo

#endif  // WIRLO_SAMPLE_GIF_WRITER_H_

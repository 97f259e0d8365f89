// A decoded picture as plain RGB pixels, with the decoding of GIF and BMP
// files (through stb_image) and the box scaling that fits it to a terminal.
#ifndef WIRLO_PHOTO_VIEWER_PICTURE_H_
#define WIRLO_PHOTO_VIEWER_PICTURE_H_

#include <cstddef>
#include <string>
#include <vector>

namespace wirlo {

// Pictures larger than this are refused before any pixel memory is taken.
constexpr int Max_Picture_Side = 16384;
constexpr long long Max_Picture_Pixels = 4096LL * 4096LL;

struct Colour {
  unsigned char Red = 0;
  unsigned char Green = 0;
  unsigned char Blue = 0;
};

inline bool operator==(Colour a, Colour b) {
  return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
}
inline bool operator!=(Colour a, Colour b) { return !(a == b); }

struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<Colour> Pixels;  // Width * Height, rows top to bottom

  Colour At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// Decodes a GIF (its first frame) or a BMP from memory. Transparent pixels
// are laid over black. Returns 0, or 1 with a short reason such as
// "not a GIF or BMP picture" or "picture too large (20000 x 20000)".
int Decode_Picture(const std::string& bytes, Picture* picture, std::string* reason);

// The largest size with the picture's aspect ratio that fits in
// max_width x max_height, at least 1 x 1. Small pictures are enlarged.
void Fit_Size(int width, int height, int max_width, int max_height, int* fit_width,
              int* fit_height);

// Resamples to width x height: each target pixel is the average of the
// source pixels it covers, or the nearest one when enlarging.
Picture Scale_Picture(const Picture& picture, int width, int height);

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_PICTURE_H_

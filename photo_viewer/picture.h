// A decoded picture as plain RGB pixels, and the decoding of GIF and BMP
// files through stb_image.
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
int Decode_Picture(const std::string& bytes, Picture& picture, std::string& reason);

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_PICTURE_H_

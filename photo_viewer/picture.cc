#include "photo_viewer/picture.h"

#include <algorithm>
#include <climits>

#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// Above any GIF side, so that the header of a huge picture still reads and
// the limits below refuse it by name before stb decodes anything.
#define STBI_MAX_DIMENSIONS (1 << 16)
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace wirlo {

int Decode_Picture(const std::string& bytes, Picture* picture, std::string* reason) {
  *picture = Picture();
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    *reason = bytes.empty() ? "empty file" : "picture too large";
    return 1;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // The header alone says the size, so absurd pictures are refused before
  // the decoder allocates anything.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    *reason = "not a GIF or BMP picture";
    return 1;
  }
  if (width <= 0 || height <= 0) {
    *reason = "damaged picture (no pixels)";
    return 1;
  }
  if (width > Max_Picture_Side || height > Max_Picture_Side ||
      static_cast<long long>(width) * height > Max_Picture_Pixels) {
    *reason = "picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    return 1;
  }
  // For an animated GIF this gives the first frame.
  stbi_uc* rgba = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (rgba == nullptr) {
    const char* why = stbi_failure_reason();
    *reason = std::string("damaged picture") + (why ? std::string(" (") + why + ")" : "");
    return 1;
  }
  picture->Width = width;
  picture->Height = height;
  picture->Pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < picture->Pixels.size(); ++i) {
    const stbi_uc* p = rgba + 4 * i;
    const unsigned alpha = p[3];
    picture->Pixels[i] = Colour{static_cast<unsigned char>(p[0] * alpha / 255),
                                static_cast<unsigned char>(p[1] * alpha / 255),
                                static_cast<unsigned char>(p[2] * alpha / 255)};
  }
  stbi_image_free(rgba);
  return 0;
}

void Fit_Size(int width, int height, int max_width, int max_height, int* fit_width,
              int* fit_height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  max_width = std::max(max_width, 1);
  max_height = std::max(max_height, 1);
  long long w = max_width;
  long long h = (static_cast<long long>(height) * max_width + width / 2) / width;
  if (h > max_height) {
    h = max_height;
    w = (static_cast<long long>(width) * max_height + height / 2) / height;
  }
  *fit_width = static_cast<int>(std::clamp<long long>(w, 1, max_width));
  *fit_height = static_cast<int>(std::clamp<long long>(h, 1, max_height));
}

Picture Scale_Picture(const Picture& picture, int width, int height) {
  Picture scaled;
  if (picture.Width <= 0 || picture.Height <= 0 || width <= 0 || height <= 0) return scaled;
  scaled.Width = width;
  scaled.Height = height;
  scaled.Pixels.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Source rows [y0, y1) cover target row y; never empty.
    long long y0 = static_cast<long long>(y) * picture.Height / height;
    long long y1 = std::max(y0 + 1, static_cast<long long>(y + 1) * picture.Height / height);
    for (int x = 0; x < width; ++x) {
      long long x0 = static_cast<long long>(x) * picture.Width / width;
      long long x1 = std::max(x0 + 1, static_cast<long long>(x + 1) * picture.Width / width);
      unsigned long long red = 0, green = 0, blue = 0;
      for (long long sy = y0; sy < y1; ++sy) {
        for (long long sx = x0; sx < x1; ++sx) {
          Colour c = picture.At(static_cast<int>(sx), static_cast<int>(sy));
          red += c.Red;
          green += c.Green;
          blue += c.Blue;
        }
      }
      const unsigned long long count = static_cast<unsigned long long>((y1 - y0) * (x1 - x0));
      scaled.Pixels[static_cast<size_t>(y) * width + x] =
          Colour{static_cast<unsigned char>((red + count / 2) / count),
                 static_cast<unsigned char>((green + count / 2) / count),
                 static_cast<unsigned char>((blue + count / 2) / count)};
    }
  }
  return scaled;
}

}  // namespace wirlo

#include "photo_viewer/picture.h"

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

int Decode_Picture(const std::string& bytes, Picture& picture, std::string& reason) {
  picture = Picture();
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    reason = bytes.empty() ? "empty file" : "picture too large";
    return 1;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // The header alone says the size, so absurd pictures are refused before
  // the decoder allocates anything.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    reason = "not a GIF or BMP picture";
    return 1;
  }
  if (width <= 0 || height <= 0) {
    reason = "damaged picture (no pixels)";
    return 1;
  }
  if (width > Max_Picture_Side || height > Max_Picture_Side ||
      static_cast<long long>(width) * height > Max_Picture_Pixels) {
    reason = "picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    return 1;
  }
  // For an animated GIF this gives the first frame.
  stbi_uc* rgba = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (rgba == nullptr) {
    const char* why = stbi_failure_reason();
    reason = std::string("damaged picture") + (why ? std::string(" (") + why + ")" : "");
    return 1;
  }
  picture.Width = width;
  picture.Height = height;
  picture.Pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < picture.Pixels.size(); ++i) {
    const stbi_uc* p = rgba + 4 * i;
    const unsigned alpha = p[3];
    picture.Pixels[i] = Colour{static_cast<unsigned char>(p[0] * alpha / 255),
                               static_cast<unsigned char>(p[1] * alpha / 255),
                               static_cast<unsigned char>(p[2] * alpha / 255)};
  }
  stbi_image_free(rgba);
  return 0;
}

}  // namespace wirlo

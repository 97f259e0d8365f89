/*
 * Builds an uncompressed 24-bit BMP in memory, the headers first and then the pixel rows from the
 * bottom up, with two helpers that write the header numbers low byte first.
 */
#include "sample/bmp_writer.h"

namespace wirlo {

namespace {

void Put_32(std::string& out, unsigned long value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

void Put_16(std::string& out, unsigned value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

std::string Encode_Bmp(int width, int height, const std::vector<PaletteColour>& pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return "";
  // Rounds a row up to a multiple of four: width 3 has 9 bytes, and (9 + 3) / 4 * 4 gives 12.
  const unsigned long row_bytes = (3ul * width + 3) / 4 * 4;
  const unsigned long header_bytes = 14 + 40;
  std::string out;
  out.reserve(header_bytes + row_bytes * height);
  // The file header.
  out += "BM";
  Put_32(out, header_bytes + row_bytes * height);
  Put_32(out, 0);
  Put_32(out, header_bytes);
  // BITMAPINFOHEADER: no compression, no palette.
  Put_32(out, 40);
  Put_32(out, static_cast<unsigned long>(width));
  Put_32(out, static_cast<unsigned long>(height));
  Put_16(out, 1);   // planes
  Put_16(out, 24);  // bits per pixel
  // Compression, image size, the two resolutions and the two colour counts may all be zero in this
  // format.
  for (int i = 0; i < 6; ++i) Put_32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    const size_t row_start = out.size();
    for (int x = 0; x < width; ++x) {
      const PaletteColour& c = pixels[static_cast<size_t>(y) * width + x];
      out.push_back(static_cast<char>(c.Blue));
      out.push_back(static_cast<char>(c.Green));
      out.push_back(static_cast<char>(c.Red));
    }
    // Measured from row_start because the 54 header bytes are no multiple of four; width 3 gets
    // three zeros.
    out.append(row_bytes - (out.size() - row_start), '\0');
  }
  return out;
}

}  // namespace wirlo

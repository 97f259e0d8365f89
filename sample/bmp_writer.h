// A writer of uncompressed 24-bit Windows BMP files, as old scanners made
// them: rows bottom up, blue green red, each row padded to four bytes.
#ifndef WIRLO_SAMPLE_BMP_WRITER_H_
#define WIRLO_SAMPLE_BMP_WRITER_H_

#include <string>
#include <vector>

#include "sample/gif_writer.h"

namespace wirlo {

// The BMP file of width x height pixels (rows top to bottom); an empty string
// when the pixel count does not match or a side is not positive.
std::string Encode_Bmp(int width, int height, const std::vector<PaletteColour>& pixels);

}  // namespace wirlo

#endif  // WIRLO_SAMPLE_BMP_WRITER_H_

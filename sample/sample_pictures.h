// Invented pictures for the sample database, drawn from simple shapes. The
// file name chooses the picture: RIN<n> a portrait, MRIN<n> a couple (or,
// for every third MRIN, their house), the number varying the colours; .GIF
// or .BMP the format. BMP files are drawn in sepia, like an old scan, so a
// GIF and a BMP of one record differ.
#ifndef WIRLO_SAMPLE_SAMPLE_PICTURES_H_
#define WIRLO_SAMPLE_SAMPLE_PICTURES_H_

#include <string>

#include "sample/gif_writer.h"

namespace wirlo {

// The picture for a photo file name such as "RIN12.GIF" (case ignored).
IndexedPicture Draw_Sample_Picture(const std::string& file_name);

// The file contents for the name: a GIF, or a 24-bit BMP for a .BMP name.
// Returns 0, or 1 for a name with neither extension.
int Encode_Sample_Picture(const std::string& file_name, std::string& bytes);

}  // namespace wirlo

#endif  // WIRLO_SAMPLE_SAMPLE_PICTURES_H_

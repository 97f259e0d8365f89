// The photo of a record: a file beside the PAF files named after its RIN or
// MRIN, RIN12.GIF or MRIN7.BMP. The GIF is taken when there is one, the BMP
// only when there is not.
#ifndef WIRLO_PAF_PHOTO_NAME_H_
#define WIRLO_PAF_PHOTO_NAME_H_

#include <cstdint>
#include <functional>
#include <string>

#include "paf/record_kind.h"
#include "platform/files.h"

namespace wirlo {

enum class PhotoForm { None, Gif, Bmp };

struct PhotoFile {
  PhotoForm Form = PhotoForm::None;
  std::string Name;  // the DOS name, "RIN12.GIF"; empty when none
};

// The DOS name of the record's photo in that form (not None).
std::string Photo_Name(RecordKind kind, uint16_t number, PhotoForm form);

// Answers whether a file of the DOS name is there.
using NameExists = std::function<bool(const std::string& dos_name)>;

// The record's photo, asking exists about the GIF, then the BMP.
PhotoFile Find_Photo(RecordKind kind, uint16_t number, const NameExists& exists);
// The same, asking the file system.
PhotoFile Find_Photo(FileSystem& files, RecordKind kind, uint16_t number);

}  // namespace wirlo

#endif  // WIRLO_PAF_PHOTO_NAME_H_

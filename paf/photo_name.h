// The photo of a record: a file beside the PAF files named after its RIN or
// MRIN, RIN12.GIF or MRIN7.BMP. The GIF is taken when there is one, the BMP
// only when there is not.
#ifndef WIRLO_PAF_PHOTO_NAME_H_
#define WIRLO_PAF_PHOTO_NAME_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

// The record a folder's entry could be the photo of: true, with its kind
// and number, when the entry is the Photo_Name of a record in either form
// but for the case of A to Z (rin12.gif for RIN 12). A record no entry
// could be the photo of has none, so a listing of the folder tells which
// records to look for.
bool Photo_Record_Of(std::string_view entry, RecordKind& kind, uint16_t& number);

// The record's photo, asking exists about the GIF, then the BMP.
PhotoFile Find_Photo(RecordKind kind, uint16_t number, const NameExists& exists);
// The same, asking the file system.
PhotoFile Find_Photo(FileSystem& files, RecordKind kind, uint16_t number);

}  // namespace wirlo

#endif  // WIRLO_PAF_PHOTO_NAME_H_

#include "paf/photo_name.h"

#include <utility>

namespace wirlo {

std::string Photo_Name(RecordKind kind, uint16_t number, PhotoForm form) {
  return (kind == RecordKind::RIN ? "RIN" : "MRIN") + std::to_string(number) +
         (form == PhotoForm::Bmp ? ".BMP" : ".GIF");
}

PhotoFile Find_Photo(RecordKind kind, uint16_t number, const NameExists& exists) {
  for (PhotoForm form : {PhotoForm::Gif, PhotoForm::Bmp}) {
    std::string name = Photo_Name(kind, number, form);
    if (exists(name)) return PhotoFile{form, std::move(name)};
  }
  return PhotoFile{};
}

PhotoFile Find_Photo(FileSystem& files, RecordKind kind, uint16_t number) {
  return Find_Photo(kind, number, [&files](const std::string& name) { return files.Exists(name); });
}

}  // namespace wirlo

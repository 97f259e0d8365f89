/*
 * Builds photo names from records and recognises records from photo names. Both directions go
 * through Photo_Name, so a name is accepted only if it is one that the search would ask for.
 */
#include "paf/photo_name.h"

#include <utility>

#include "platform/ascii_fold.h"

namespace wirlo {

std::string Photo_Name(RecordKind kind, uint16_t number, PhotoForm form) {
  return (kind == RecordKind::RIN ? "RIN" : "MRIN") + std::to_string(number) +
         (form == PhotoForm::Bmp ? ".BMP" : ".GIF");
}

bool Photo_Record_Of(std::string_view entry, RecordKind& kind, uint16_t& number) {
  // The number read from between the stem and the dot, then the whole name
  // compared with the one it would be.
  const std::string fold = Lower_Case(std::string(entry));
  // Any entry without the mrin stem is tried as a RIN; a wrong stem fails at the digits or at the
  // final comparison.
  const RecordKind candidate = fold.rfind("mrin", 0) == 0 ? RecordKind::MRIN : RecordKind::RIN;
  size_t at = candidate == RecordKind::MRIN ? 4 : 3;
  uint32_t value = 0;
  // Stopping once value passes 65535 keeps it at 655359 or less, so a long run of digits cannot
  // wrap round to a valid number.
  for (; at < fold.size() && fold[at] >= '0' && fold[at] <= '9' && value <= 65535; ++at)
    value = value * 10 + static_cast<uint32_t>(fold[at] - '0');
  if (value == 0 || value > 65535) return false;
  for (PhotoForm form : {PhotoForm::Gif, PhotoForm::Bmp}) {
    // RIN012.GIF yields 12 but is rebuilt as RIN12.GIF, so the leading zero is refused here. The
    // outputs are written only on a match.
    if (Equal_Ignoring_Case(entry, Photo_Name(candidate, static_cast<uint16_t>(value), form))) {
      kind = candidate;
      number = static_cast<uint16_t>(value);
      return true;
    }
  }
  return false;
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

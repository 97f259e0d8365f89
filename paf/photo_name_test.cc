#include "paf/photo_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace wirlo {
namespace {

// The names asked show the order, and that the BMP is not asked for once
// the GIF is there; the name found is the last one asked.
TEST(FindPhoto, AsksForTheGifThenTheBmp) {
  struct Case {
    RecordKind kind;
    uint16_t number;
    std::set<std::string> present;
    PhotoForm form;
    std::vector<std::string> asked;
  } cases[] = {
      {RecordKind::RIN, 5, {"RIN5.GIF", "RIN5.BMP"}, PhotoForm::Gif, {"RIN5.GIF"}},
      {RecordKind::RIN, 12, {"RIN12.BMP"}, PhotoForm::Bmp, {"RIN12.GIF", "RIN12.BMP"}},
      {RecordKind::MRIN, 7, {"MRIN7.BMP", "RIN7.GIF"}, PhotoForm::Bmp, {"MRIN7.GIF", "MRIN7.BMP"}},
      {RecordKind::MRIN, 9, {"RIN9.GIF", "mrin9.gif"}, PhotoForm::None, {"MRIN9.GIF", "MRIN9.BMP"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> asked;
    PhotoFile photo = Find_Photo(c.kind, c.number, [&](const std::string& name) {
      asked.push_back(name);
      return c.present.count(name) > 0;
    });
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(photo.Form, c.form) << c.asked.back();
    EXPECT_EQ(photo.Name, c.form == PhotoForm::None ? "" : c.asked.back());
  }
}

}  // namespace
}  // namespace wirlo

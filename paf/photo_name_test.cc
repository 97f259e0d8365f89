/*
 * Checks the photo search and its reverse, the reading of a record from a file name. The search
 * runs against a set of names in place of a file system, which lets the test see each question
 * asked as well as the answer.
 */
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
    // Logs every name before answering, so an extra or misplaced question fails even when the
    // right photo is found.
    PhotoFile photo = Find_Photo(c.kind, c.number, [&](const std::string& name) {
      asked.push_back(name);
      // The set compares case exactly, so mrin9.gif does not answer for MRIN9.GIF and that row
      // ends with no photo.
      return c.present.count(name) > 0;
    });
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(photo.Form, c.form) << c.asked.back();
    EXPECT_EQ(photo.Name, c.form == PhotoForm::None ? "" : c.asked.back());
  }
}

// The refused numbers each fail differently: 0 is no record, 012 is not how 12 is written, 65536
// is one past 16 bits, and 4294967308 would become 12 if it wrapped at 32 bits.
TEST(PhotoRecordOf, TakesOnlyAPhotoNameOfARecordInAnyCase) {
  struct Case {
    const char* entry;
    bool photo;
    RecordKind kind;
    uint16_t number;
  } cases[] = {
      {"RIN12.GIF", true, RecordKind::RIN, 12},
      {"rin12.bmp", true, RecordKind::RIN, 12},
      {"Mrin7.Gif", true, RecordKind::MRIN, 7},
      {"MRIN65535.BMP", true, RecordKind::MRIN, 65535},
      {"RIN1.GIF", true, RecordKind::RIN, 1},
      // Not the name of any record's photo.
      {"RIN0.GIF", false, RecordKind::RIN, 0},
      {"RIN012.GIF", false, RecordKind::RIN, 0},
      {"RIN65536.GIF", false, RecordKind::RIN, 0},
      {"RIN4294967308.GIF", false, RecordKind::RIN, 0},
      {"RIN.GIF", false, RecordKind::RIN, 0},
      {"RIN12.GIF.BAK", false, RecordKind::RIN, 0},
      {"RIN12.JPG", false, RecordKind::RIN, 0},
      {"RIN12GIF", false, RecordKind::RIN, 0},
      {"RIN 12.GIF", false, RecordKind::RIN, 0},
      {"XRIN12.GIF", false, RecordKind::RIN, 0},
      {"MRINX.GIF", false, RecordKind::RIN, 0},
      {"R\xC3\x8DN12.GIF", false, RecordKind::RIN, 0},  // only A-Z fold
      {"INDIV2.DAT", false, RecordKind::RIN, 0},
      {"", false, RecordKind::RIN, 0},
  };
  for (const Case& c : cases) {
    RecordKind kind = RecordKind::RIN;
    uint16_t number = 0;
    EXPECT_EQ(Photo_Record_Of(c.entry, kind, number), c.photo) << c.entry;
    // For a refused entry only the false result is checked; kind and number carry no meaning then.
    if (!c.photo) continue;
    EXPECT_EQ(kind, c.kind) << c.entry;
    EXPECT_EQ(number, c.number) << c.entry;
  }
}

}  // namespace
}  // namespace wirlo

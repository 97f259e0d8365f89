#include "platform/dos_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace wirlo {
namespace {

TEST(DosName, ExactNameFirstElseTheOneEqualIgnoringCase) {
  struct Case {
    const char* name;
    std::vector<const char*> entries;
    const char* found;
  } cases[] = {
      {"INDIV2.DAT", {"INDIV2.DAT"}, "INDIV2.DAT"},
      {"INDIV2.DAT", {"marr2.dat", "indiv2.dat"}, "indiv2.dat"},
      {"Name2.Dat", {"NAME2.DAT"}, "NAME2.DAT"},
      {"MARR2.DAT", {"marr2.dat", "MARR2.DAT", "Marr2.Dat"}, "MARR2.DAT"},
      // Several equal ignoring case and none exactly: none is taken, in
      // whatever order the folder lists them.
      {"NOTES2.DAT", {"notes2.dat", "Notes2.Dat"}, ""},
      {"NOTES2.DAT", {"Notes2.Dat", "notes2.dat"}, ""},
      {"INDIV2.DAT", {"INDIV2.DAT.BAK", "INDIV2.DA"}, ""},
      {"INDIV2.DAT", {}, ""},
      // Only A to Z fold: the code page's accented letters stay distinct.
      {"M\xC3\x9CLLER.GIF", {"m\xC3\xBCller.gif"}, ""},
      {"M\xC3\x9CLLER.GIF", {"m\xC3\x9Cller.gif"}, "m\xC3\x9Cller.gif"},
  };
  // The same rule whether the entries are offered one by one or found in
  // a folder's listing read before.
  for (const Case& c : cases) {
    DosNameMatch match(c.name);
    DosNameIndex listing;
    for (const char* entry : c.entries) {
      match.Offer(entry);
      listing.Add(entry);
    }
    EXPECT_EQ(match.Found(), c.found) << c.name << " among " << c.entries.size();
    EXPECT_EQ(listing.Find(c.name), c.found) << c.name << " among " << c.entries.size();
  }
}

}  // namespace
}  // namespace wirlo

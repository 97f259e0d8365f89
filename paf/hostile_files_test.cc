// Every reader over files of random bytes, cut at odd lengths: nothing may
// crash, hang, read out of bounds or leak a handle (run under ASan/UBSan).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "paf/family_scan.h"
#include "paf/notes.h"
#include "paf/paf_date.h"
#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

std::string Random_Bytes(std::mt19937& random, size_t length, int small_values) {
  std::string bytes(length, '\0');
  for (char& c : bytes) {
    // Mostly small values, so words name records that exist.
    unsigned v = random() % 256;
    c = static_cast<char>(static_cast<int>(random() % 100) < small_values ? v % 8 : v);
  }
  return bytes;
}

TEST(HostileFiles, ReadersStayInBounds) {
  std::mt19937 random(20240601);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TestDatabase t;
    t.files.Put(Indiv_File, Random_Bytes(random, 92 * 12 + random() % 92, 60));
    t.files.Put(Marr_File, Random_Bytes(random, 28 * 9 + random() % 28, 60));
    t.files.Put(Name_File, Random_Bytes(random, 21 * 10 + random() % 21, 20));
    t.files.Put(Notes_File, Random_Bytes(random, 256 * 8 + random() % 256, 70));
    if (round % 2) t.memory.refuse_from = 1;
    t.Count();
    for (uint32_t r = 0; r <= t.db.RIN_Count + 1u; ++r) {
      Resolve_RIN_Name(t.db, static_cast<uint16_t>(r));
      Print_Note_Pad(t.db, static_cast<uint16_t>(r));
    }
    for (uint32_t m = 0; m <= t.db.MRIN_Count + 1u; ++m) {
      Resolve_MRIN_Name(t.db, static_cast<uint16_t>(m));
      t.host.Clear();
      int count = List_Children(t.db, static_cast<uint16_t>(m));
      EXPECT_EQ(count, static_cast<int>(t.host.lines.size()));
    }
    Find_In_Notes(t.db, "a");
    for (uint32_t p = 0; p < 70000; p += 997) Lookup_Name_Token(t.db, static_cast<uint16_t>(p));
    EXPECT_TRUE(t.host.errors.empty());
    EXPECT_EQ(t.files.Open_Handles(), 0);
  }
}

// A file that opens but cannot be read (what a FIFO, a directory or a
// failing disk gives in place of a checked file) has the consequence of a
// file that does not open: the popup, and no record, note or couple from it.
TEST(HostileFiles, ReadFailuresAreFilesThatDoNotOpen) {
  PafWriter w;
  uint16_t wife = w.Individual({{"Ann"}, "Lee", "", 'F'});
  uint16_t husband = w.Individual({{"Bob"}, "Lee", "", 'M'});
  uint16_t mrin = w.Marriage({husband, wife});
  w.Individual({{"Cy"}, "Lee", "", 'M', {}, {}, {}, {}, mrin, "A note"});
  struct Case {
    const char* file;
    std::function<Status(TestDatabase&)> read;
  } cases[] = {
      {Indiv_File, [](TestDatabase& t) { return Resolve_RIN_Name(t.db, 1); }},
      {Marr_File, [&](TestDatabase& t) { return Resolve_MRIN_Name(t.db, mrin); }},
      {Marr_File,
       [&](TestDatabase& t) {
         Couple couple{99, 99};
         Status loaded = Load_Couple(t.db, mrin, couple);
         EXPECT_EQ(couple.Husband_RIN, 0);
         EXPECT_EQ(t.db.Couples.State, 2);
         return loaded;
       }},
      {Name_File,
       [](TestDatabase& t) {
         t.memory.refuse_from = 1;  // the lookup reads its record from the file
         return Lookup_Name_Token(t.db, 1);
       }},
      {Notes_File, [](TestDatabase& t) { return Print_Note_Pad(t.db, 3); }},
      {Notes_File, [](TestDatabase& t) { return Find_In_Notes(t.db, "note"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TestDatabase t;
    t.Open(w);
    t.files.unreadable.insert(c.file);
    t.host.Clear();
    EXPECT_EQ(c.read(t).Kind, Fault::Io);
    EXPECT_EQ(t.host.errors, std::vector<std::string>{std::string("Error opening: ") + c.file});
    EXPECT_TRUE(t.host.lines.empty());
    EXPECT_EQ(t.files.Open_Handles(), 0);
  }
}

TEST(HostileFiles, EveryDateDecodesAndReadsBack) {
  for (uint32_t v = 0; v < (1u << 24); v += 4099) {
    uint8_t b[4] = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                    static_cast<uint8_t>(v), static_cast<uint8_t>(v * 7)};
    std::string text = Decode_Date(b[0], b[1], b[2], b[3]);
    ASSERT_LE(text.size(), 21u);
    float years = Date_To_Years(text);
    EXPECT_TRUE(years == -1.0f || years >= 1.0f) << text;
  }
}

}  // namespace
}  // namespace wirlo

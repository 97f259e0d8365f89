/*
 * Runs one table of file lengths against all three counting functions, each with its own record
 * size. The lengths are given in records plus or minus a few bytes, so the same edges are met
 * whatever the size.
 */
#include "paf/record_file.h"

#include <gtest/gtest.h>

#include "paf/name_table.h"
#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

// The three files are counted alike: (length - 1) div record size, a
// partial last record counted, at most 65535.
TEST(RecordCount, ByFileLength) {
  struct Counter {
    const char* file;
    uint16_t (*count)(PafDatabase& db);
    uint32_t size;
  };
  const Counter counters[] = {
      {Indiv_File, Count_RINs, Individual_Record_Size},
      {Marr_File, Count_MRINs, Marriage_Record_Size},
      {Name_File, Count_Names, Name_Record_Size},
  };
  struct Case {
    const char* name;
    uint32_t records;  // whole records after the header's place
    int extra;         // bytes past them (or short of them)
    uint16_t count;
  };
  const Case cases[] = {
      {"empty file", 0, 0, 0},
      {"one byte", 0, 1, 0},
      {"header only", 1, 0, 0},
      {"exact records", 4, 0, 3},
      {"one byte of a last record counts it", 4, 1, 4},
      {"all but one byte of a last record", 5, -1, 4},
      {"2500 records", 2501, 0, 2500},
      {"the largest count", 65536, 0, 65535},
      {"beyond 16 bits saturates", 70000, 0, 65535},
  };
  for (const Counter& counter : counters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(counter.file) + ": " + c.name);
      // Widening before the multiplication lets extra be negative: 5 records and -1 make 5 * size
      // - 1 bytes, a header, three whole records and one short by a byte, which counts 4.
      size_t length = static_cast<size_t>(int64_t{c.records} * counter.size + c.extra);
      // The arithmetic is checked alone first, then through a real open and measure of a file of
      // that length.
      EXPECT_EQ(Record_Count(static_cast<int64_t>(length), counter.size), c.count);
      TestDatabase t;
      t.files.Put(counter.file, std::string(length, 'x'));
      EXPECT_EQ(counter.count(t.db), c.count);
      EXPECT_EQ(t.files.Open_Handles(), 0);
    }
    SCOPED_TRACE(std::string(counter.file) + " missing");
    TestDatabase missing;
    EXPECT_EQ(counter.count(missing.db), 0);
    // A missing file counts 0 without a message, unlike Read_Record, which shows an error.
    EXPECT_TRUE(missing.host.errors.empty());
  }
}

}  // namespace
}  // namespace wirlo

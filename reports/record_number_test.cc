/*
 * Checks how the text of a menu answer becomes a 16-bit record number, by running a table of
 * answers through Read_Record_Number.
 */
#include "reports/record_number.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

// "65539" leaves 3 once 65536 is taken off. "- 3" and "--3" give 0, because digits must directly
// follow the single sign.
TEST(RecordNumber, LeadingDigitsModulo65536) {
  struct Case {
    const char* answer;
    uint16_t number;
  } cases[] = {
      {"12", 12},
      {"12abc", 12},
      {"  7", 7},
      {"\t7", 7},
      {"+7", 7},
      {"-3", 65533},
      {"-0", 0},
      {"0", 0},
      {"", 0},
      {"abc", 0},
      {"all", 0},
      {"- 3", 0},
      {"65535", 65535},
      {"65536", 0},
      {"65539", 3},
      {"123456789012345678901234567890",
       static_cast<uint16_t>(2770)},  // no overflow, just the residue
      {"7 8", 7},
      {"--3", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Read_Record_Number(c.answer), c.number) << '"' << c.answer << '"';
}

}  // namespace
}  // namespace wirlo

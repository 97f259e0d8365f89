// The largest database PAF 2 can hold, converted by the program itself:
// every line within the GEDCOM limit, every record there, and the memory
// it takes far below the database's texts.
#include <gtest/gtest.h>

#include <string>

#include "bench/max_database.h"
#include "gedcom/gedcom_test_support.h"

namespace wirlo {
namespace {

size_t Count_Of(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

TEST(GedcomMaxDatabaseTest, FitsEveryLineAndStaysSmall) {
  ScopedTempDir temp;
  MaxDatabaseFacts facts;
  ASSERT_TRUE(Write_Max_Database(temp.File("db"), &facts));
  ProgramRun run = Run_Program({WIRLO_GEDCOM_PROGRAM, temp.File("db"), "-o", temp.File("max.ged")},
                               "", {"SOURCE_DATE_EPOCH=1766620800"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  std::string ged = Read_Whole_File(temp.File("max.ged"));
  EXPECT_EQ(Long_Line(ged), "");
  EXPECT_EQ(Count_Of(ged, " INDI\n"), 65535 - facts.Deleted_RINs);
  EXPECT_EQ(Count_Of(ged, " FAM\n"), 65535 - facts.Deleted_MRINs);
  EXPECT_EQ(Count_Of(ged, "\n1 DIV\n"), facts.Divorced_MRINs);
  // Both ends of every link: children of deleted records or marriages have
  // none.
  size_t children = Count_Of(ged, "\n1 CHIL ");
  EXPECT_EQ(Count_Of(ged, "\n1 FAMC "), children);
  EXPECT_GT(children, facts.Children_Linked * 9 / 10);
  EXPECT_LE(children, facts.Children_Linked);
  EXPECT_EQ(Count_Of(ged, "\n1 FAMS "), Count_Of(ged, "\n1 HUSB ") + Count_Of(ged, "\n1 WIFE "));
  // One record per picture of a live record, each linked once.
  size_t pictures = Count_Of(ged, " OBJE\n");
  EXPECT_GT(pictures, 150u);
  EXPECT_EQ(Count_Of(ged, "\n1 OBJE @M"), pictures);
  EXPECT_EQ(ged.substr(ged.size() - 7), "0 TRLR\n");
#if !defined(__SANITIZE_ADDRESS__)
  // The file is 35 MB; the couples, record numbers and the name table are
  // what is held.
  EXPECT_LE(run.Peak_Kb, 32 * 1024);
#endif
}

}  // namespace
}  // namespace wirlo

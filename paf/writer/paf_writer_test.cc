/*
 * Checks the writer mostly by reading its output back: records, note pads and block chains go
 * through the PAF readers by way of a TestDatabase and must return what was put in. Sizes and
 * offsets are checked on the file strings themselves, where the header record always comes before
 * the first numbered one.
 */
#include "paf/writer/paf_writer.h"

#include <gtest/gtest.h>

#include "paf/notes.h"
#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

TEST(PafWriter, InternsTokensOnce) {
  PafWriter w;
  uint16_t smith = w.Name("Smith");
  EXPECT_EQ(w.Name("Smith"), smith);
  EXPECT_NE(w.Name("smith"), smith);
  EXPECT_EQ(w.Name(""), 0);
  // Cut to 17 bytes and shared with the cut text.
  EXPECT_EQ(w.Name("ABCDEFGHIJKLMNOPQRSTU"), w.Name("ABCDEFGHIJKLMNOPQ"));
  // The header, "Smith", "smith" and the cut token; the repeats and "" added nothing.
  EXPECT_EQ(w.Name_Dat.size(), 21u * 4);
}

TEST(PafWriter, RecordsRoundTrip) {
  PafWriter w;
  uint16_t rin = w.Individual({.Given = {"John", "Henry"},
                               .Surname = "Smith",
                               .Title = "Jr",
                               .Sex = 'M',
                               .Birth = Date_Of(1850, 1, 5),
                               .Birth_Place = {"Boston", "Suffolk", "Massachusetts"},
                               .Death = Date_Of(1920, 0, 0, Qualifier_About, 1),
                               .Parent_MRIN = 3,
                               .Note = "one\ntwo"});
  uint16_t mrin = w.Marriage(
      {.Husband = rin, .Wife = 2, .Date = Date_Of(1875, 13), .Place = {"Salem"}, .Status = 'Y'});
  EXPECT_EQ(rin, 1);
  EXPECT_EQ(mrin, 1);
  TestDatabase t;
  t.Open(w);
  IndividualRecord ind;
  ASSERT_TRUE(Read_Individual(t.db, rin, ind).Ok());
  // Skips the 92-byte header. Encoding the decoded record again must give the same bytes, which
  // covers more fields than the single checks below.
  EXPECT_EQ(Encode_Individual(ind), w.Indiv_Dat.substr(92, 92));
  EXPECT_EQ(ind.Parent_MRIN, 3);
  Resolve_RIN_Name(t.db, rin);
  EXPECT_EQ(t.db.Rin.Full_Name, "John Henry Smith, Jr");
  EXPECT_EQ(t.db.Rin.Birth_Place, "Boston, Suffolk, Massachusetts");
  EXPECT_EQ(t.db.Rin.Death_Date, "ABT ??? ??, 1920{dd}");
  MarriageRecord m;
  ASSERT_TRUE(Read_Marriage(t.db, mrin, m).Ok());
  EXPECT_EQ(Encode_Marriage(m), w.Marr_Dat.substr(28, 28));
  EXPECT_TRUE(m.Is_Divorced());
  Print_Note_Pad(t.db, rin);
  EXPECT_EQ(t.host.lines, (std::vector<std::string>{"one", "two"}));
}

TEST(PafWriter, NoteTextKeepsEveryLine) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
  };
  // The last two cases are the edges of the marker rule: an empty first line gets no 1, while a
  // trailing newline does.
  const Case cases[] = {
      {"one line", "a", {"a"}},
      {"empty lines inside", "a\n\n\nb", {"a", "", "", "b"}},
      {"empty first line", "\nb", {"", "b"}},
      {"empty last line", "a\n", {"a", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string stream = PafWriter::Encode_Note_Text(c.text);
    NoteStream s(stream);
    EXPECT_EQ(Note_Pad_Lines(s), c.lines);
  }
}

TEST(PafWriter, NoteStreamSpansBlocks) {
  PafWriter w;
  uint16_t first = w.Note_Stream(std::string(600, 'n'));
  EXPECT_EQ(first, 1);
  // 600 bytes fill blocks 1 and 2 and put 92 bytes in block 3, so 4 comes next.
  EXPECT_EQ(w.Next_Note_Block(), 4);
  w.Set_Note_Link(3, 1);  // now a loop
  TestDatabase t;
  t.Open(w);
  std::string read;
  Read_Note_Stream(t.files, first, read);
  EXPECT_EQ(read.substr(0, 600), std::string(600, 'n'));
  // Each block is read once, although block 3 links back to 1: 762 bytes, the zero padding of the
  // last block included.
  EXPECT_EQ(read.size(), 3u * 254);
}

TEST(Cp437FromUtf8, Accents) {
  EXPECT_EQ(Cp437_From_Utf8("M\xC3\xBCller"), "M\x81ller");
  EXPECT_EQ(Cp437_From_Utf8("Ch\xC3\xA2teau"), "Ch\x83teau");
  EXPECT_EQ(Cp437_From_Utf8("\xC3\x89mile \xC3\x96"), "\x90mile \x99");
  EXPECT_EQ(Cp437_From_Utf8("\xE2\x82\xAC"), "?");  // no euro sign
  EXPECT_EQ(Cp437_From_Utf8("a\xC3"), "a?");        // cut sequence
}

TEST(PafWriter, WritesADirectory) {
  PafWriter w;
  w.Individual({{"Ann"}});
  std::string dir = ::testing::TempDir() + "/paf_writer_test";
  ASSERT_TRUE(w.Write_To_Directory(dir));
  FILE* f = std::fopen((dir + "/INDIV2.DAT").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::fseek(f, 0, SEEK_END);
  // The header and one individual, 92 bytes each.
  EXPECT_EQ(std::ftell(f), 184);
  std::fclose(f);
}

}  // namespace
}  // namespace wirlo

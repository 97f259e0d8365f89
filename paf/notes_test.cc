/*
 * Checks notes from the byte stream up to the printed lines. The first tests feed streams, in
 * memory or as chains of blocks, to the two line splitters and to Read_Note_Stream, with damaged
 * and looping chains among them. The later ones use a database of three individuals and compare
 * the lines, errors and progress the host recorded. PafWriter builds the files, and TestDatabase
 * must open them before a note can be read by RIN.
 */
#include "paf/notes.h"

#include <gtest/gtest.h>

#include "paf/individual.h"
#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;

// Builds the string byte by byte because a literal with a 0 in it would be cut off there when
// turned into a std::string.
std::string S(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

struct StreamCase {
  const char* name;
  std::string stream;
  Lines pad;     // what the note pad prints
  Lines search;  // what the search tests
};

// Each stream is given with both readings. In "ab", 0, "cde" the 0 takes the 'c' with it: the pad
// gets "ab", a blank line and "de", the search one line "ab de". In "ab", 0, 0, 0, "hidden", 0, 0
// the pad stops at the third 0. The search pairs that 0 with the 'h', and gets two blanks, one
// that starts the line and one for the 0, before "idden".
const StreamCase Stream_Cases[] = {
    {"0,0 between lines", "ab" + S({0, 0}) + "cd" + S({0, 0, 0}), {"ab", "cd"}, {"ab", " cd"}},
    {"0,1 adds a blank line",
     "ab" + S({0, 1}) + "cd" + S({0, 0, 0}),
     {"ab", " ", "cd"},
     {"ab", " cd"}},
    {"single 0 loses the next letter",
     "ab" + S({0}) + "cde" + S({0, 0, 0}),
     {"ab", " ", "de"},
     {"ab de"}},
    {"ends with the chain", "ab" + S({0, 0}) + "cd", {"ab", "cd", " "}, {"ab"}},
    {"empty stream", "", {"", " "}, {}},
    {"1 outside a sequence is nothing", S({1}) + "a" + S({1}) + "b" + S({0, 0, 0}), {"ab"}, {"ab"}},
    {"0,0,1 then text", "ab" + S({0, 0, 1}) + "cd" + S({0, 0, 0}), {"ab", "cd"}, {"ab", " cd"}},
    {"text after the end only searched",
     "ab" + S({0, 0, 0}) + "hidden" + S({0, 0}),
     {"ab"},
     {"ab", "  idden"}},
    {"stream ends after a 0", "ab" + S({0}), {"ab"}, {}},
    {"stream ends after 0,0", "ab" + S({0, 0}), {"ab"}, {"ab"}},
    {"cp437 text passes", "M\x81ller" + S({0, 0, 0}), {"M\x81ller"}, {"M\x81ller"}},
};

TEST(NoteStreams, BothReadings) {
  for (const StreamCase& c : Stream_Cases) {
    SCOPED_TRACE(c.name);
    NoteStream pad(c.stream);
    EXPECT_EQ(Note_Pad_Lines(pad), c.pad);
    // Reading uses a stream up, so the second splitter needs a new one over the same bytes.
    NoteStream search(c.stream);
    EXPECT_EQ(Search_Lines(search), c.search);
  }
}

// The same streams written as chains of two-byte-long blocks read alike.
TEST(NoteStreams, ChainsReadAsOneStream) {
  for (const StreamCase& c : Stream_Cases) {
    SCOPED_TRACE(c.name);
    PafWriter w;
    uint16_t first = w.Note_Stream(c.stream);
    TestDatabase t;
    t.Open(w);
    std::string read;
    EXPECT_TRUE(Read_Note_Stream(t.files, first, read).Ok());
    // The reader hands out whole blocks of 254 data bytes, so what comes back can be longer than
    // what was written, and just its head is compared.
    EXPECT_EQ(read.substr(0, c.stream.size()), c.stream);
    EXPECT_EQ(read.size() % Note_Data_Size, 0u);
    EXPECT_EQ(t.files.Open_Handles(), 0);
  }
}

TEST(NoteStreams, LinesAndSequencesRunOverBlocks) {
  PafWriter w;
  // A line across blocks 1 and 2; block 2 ends with a 0 that pairs with the
  // 0, 0 at the start of block 3.
  std::string one(Note_Data_Size, 'x');
  std::string two = std::string(Note_Data_Size - 1, 'y') + S({0});
  w.Note_Block(one, 2);
  w.Note_Block(two, 3);
  // The 0 that ends block 2, the 0 here and the 'z' form one sequence 0, 0, y: the line ends and
  // 'z' starts the next. A splitter that forgot its place at a block boundary would fail here.
  w.Note_Block(S({0, 'z', 0, 0, 0}), 0);
  TestDatabase t;
  t.Open(w);
  ReadHandle file(t.files, Notes_File);
  NoteStream stream(file, 1);
  Lines lines = Note_Pad_Lines(stream);
  // The first line is 254 x and 253 y, 507 characters gathered from two blocks.
  EXPECT_EQ(lines, (Lines{one + std::string(Note_Data_Size - 1, 'y'), "z"}));
  EXPECT_EQ(stream.Blocks_Read(), 3u);
}

TEST(NoteStreams, DamagedChainsEndPromptly) {
  struct Case {
    const char* name;
    std::function<uint16_t(PafWriter&)> build;
    std::string stream;
  };
  const Case cases[] = {
      {"self loop", [](PafWriter& w) { return w.Note_Block("aa", 1); }, "aa"},
      {"longer loop",
       [](PafWriter& w) {
         // Blocks are numbered from 1 in the order written, so the third call returns 3, and 3 - 2
         // is the block where the chain starts.
         w.Note_Block("aa", 2);
         w.Note_Block("bb", 3);
         return w.Note_Block("cc", 1) - 2;
       },
       "aabbcc"},
      {"link past the end", [](PafWriter& w) { return w.Note_Block("aa", 500); }, "aa"},
      {"link to block 0 header", [](PafWriter& w) { return w.Note_Block("aa", 0); }, "aa"},
      {"first block past the end", [](PafWriter& w) { return uint16_t{40}; }, ""},
      {"last block cut short",
       [](PafWriter& w) {
         uint16_t b = w.Note_Block("aa", 2);
         w.Note_Block("bb", 0);
         // Cutting 250 of the last block's 256 bytes leaves 6, the link, "bb" and two more. The
         // missing bytes read as 0, and the block still counts as full.
         w.Notes_Dat.resize(w.Notes_Dat.size() - 250);
         return b;
       },
       "aabb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PafWriter w;
    uint16_t first = c.build(w);
    TestDatabase t;
    t.Open(w);
    std::string read;
    Read_Note_Stream(t.files, first, read);
    std::string expected;
    // Each pair of letters stands for one block read: the two letters and 252 zeros. "aabbcc"
    // therefore expects 762 bytes, and a block read twice would make the result longer.
    for (size_t i = 0; i < c.stream.size(); i += 2)
      expected += c.stream.substr(i, 2) + std::string(Note_Data_Size - 2, '\0');
    EXPECT_EQ(read, expected);
  }
}

// A chain through every block of a large file, then back to its start.
TEST(NoteStreams, LongLoopReadsEachBlockOnce) {
  PafWriter w;
  const uint16_t blocks = 3000;
  // 3000 blocks go far beyond the 64 that are kept as a list, so the return to block 1 has to be
  // caught by the bitmap, which took over the list's blocks.
  for (uint16_t b = 1; b <= blocks; ++b) w.Note_Block("a", b == blocks ? 1 : b + 1);
  TestDatabase t;
  t.Open(w);
  ReadHandle file(t.files, Notes_File);
  NoteStream stream(file, 1);
  size_t bytes = 0;
  while (stream.Next() >= 0) ++bytes;
  EXPECT_EQ(stream.Blocks_Read(), blocks);
  EXPECT_EQ(bytes, size_t{blocks} * Note_Data_Size);
}

// Three individuals with RINs 1 to 3: one with a note of several lines, one without a note, and a
// deleted one whose note goes on after its end mark.
struct NotesFixture {
  PafWriter w;
  TestDatabase t;
  uint16_t with_notes, without_notes, deleted;
  NotesFixture() {
    with_notes = w.Individual({{"Ann"},
                               "Lee",
                               "",
                               'F',
                               {},
                               {},
                               {},
                               {},
                               0,
                               "Served in the ARMY\nthen came home\n\nArmy again"});
    without_notes = w.Individual({{"Bob"}, "Lee"});
    // The pad ends at the third 0. The fourth completes a second pair for the search; with three,
    // the last 0 would pair with the 'a' of "army" and drop it.
    uint16_t raw = w.Note_Stream("ab" + S({0, 0, 0, 0}) + "army hidden" + S({0, 0}));
    deleted = w.Individual({{"X"}, "", "", 'D', {}, {}, {}, {}, 0, "", raw});
    t.Open(w);
  }
};

TEST(PrintNotePad, Pads) {
  NotesFixture f;
  EXPECT_TRUE(Print_Note_Pad(f.t.db, f.with_notes).Ok());
  // An empty line of the note prints as an empty string, unlike the single blank that follows a 0,
  // x sequence.
  EXPECT_EQ(f.t.host.lines, (Lines{"Served in the ARMY", "then came home", "", "Army again"}));
  f.t.host.Clear();
  EXPECT_TRUE(Print_Note_Pad(f.t.db, f.without_notes).Ok());
  EXPECT_EQ(f.t.host.lines, Lines{"  {No notes}"});
  f.t.host.Clear();
  EXPECT_TRUE(Print_Note_Pad(f.t.db, f.deleted).Ok());
  // A deleted individual's note can still be printed, up to its end mark.
  EXPECT_EQ(f.t.host.lines, Lines{"ab"});
  f.t.host.Clear();
  EXPECT_EQ(Print_Note_Pad(f.t.db, 0).Kind, Fault::Not_Found);
  // One above the highest RIN; like 0, it is refused before anything is printed.
  EXPECT_EQ(Print_Note_Pad(f.t.db, 4).Kind, Fault::Not_Found);
  EXPECT_TRUE(f.t.host.lines.empty());
  EXPECT_EQ(f.t.files.Open_Handles(), 0);
}

TEST(PrintNotePad, LongLinesHeldWhole) {
  PafWriter w;
  // 600 letters are more than two blocks of data hold, so the line is put together from at least
  // three.
  std::string line(600, 'L');
  uint16_t rin = w.Individual({{"Ann"}, "", "", 'F', {}, {}, {}, {}, 0, line + "\nshort"});
  TestDatabase t;
  t.Open(w);
  Print_Note_Pad(t.db, rin);
  EXPECT_EQ(t.host.lines, (Lines{line, "short"}));
}

TEST(PrintNotePad, NotesFileMissing) {
  NotesFixture f;
  f.t.files.files.erase(Notes_File);
  EXPECT_EQ(Print_Note_Pad(f.t.db, f.with_notes).Kind, Fault::Not_Found);
  EXPECT_EQ(f.t.host.errors, Lines{"Error opening: NOTES2.DAT"});
  // Without a note pointer the file is not opened, so its absence adds no second error.
  EXPECT_TRUE(Print_Note_Pad(f.t.db, f.without_notes).Ok());
  EXPECT_EQ(f.t.host.lines, Lines{"  {No notes}"});
  EXPECT_EQ(f.t.host.errors.size(), 1u);
}

TEST(FindInNotes, MatchesWithHeadings) {
  struct Case {
    const char* name;
    const char* text;
    Lines lines;
  };
  const std::string ann = "String(s) found in notes for Ann Lee, RIN: 1:";
  const std::string gone =
      "String(s) found in notes for {This RIN has been deleted from your database}, RIN: 3:";
  // Two blanks after the \xFA are intended: one belongs to the printed prefix, the other is the
  // blank with which the search starts each line after the first.
  const Case cases[] = {
      {"any case, each line once, hidden text found",
       "army",
       {" ", ann, std::string(ann.size(), '-'), "\xFA Served in the ARMY", "\xFA  Army again", " ",
        gone, std::string(gone.size(), '-'), "\xFA  army hidden"}},
      {"second line keeps its leading blank",
       "came",
       {" ", ann, std::string(ann.size(), '-'), "\xFA  then came home"}},
      {"no match", "navy", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotesFixture f;
    EXPECT_TRUE(Find_In_Notes(f.t.db, c.text).Ok());
    EXPECT_EQ(f.t.host.lines, c.lines);
    // One report for each individual, with or without a note, and the closing 1 of 1.
    ASSERT_EQ(f.t.host.progress.size(), 4u);
    EXPECT_EQ(f.t.host.progress[0], std::make_pair(0u, 2u));
    EXPECT_EQ(f.t.host.progress[2], std::make_pair(2u, 2u));
    EXPECT_EQ(f.t.host.progress[3], std::make_pair(1u, 1u));
    EXPECT_EQ(f.t.files.Open_Handles(), 0);
  }
}

TEST(NoteReaders, LeaveTheCurrentIndividualAlone) {
  NotesFixture f;
  // Makes Bob the current individual; the readers then resolve others into views of their own and
  // must not overwrite him.
  ASSERT_TRUE(Resolve_RIN_Name(f.t.db, f.without_notes).Ok());
  Print_Note_Pad(f.t.db, f.with_notes);
  Find_In_Notes(f.t.db, "army");
  EXPECT_EQ(f.t.db.Rin.Full_Name, "Bob Lee");
  EXPECT_EQ(f.t.db.Rin.Note_Pointer, 0);
}

TEST(FindInNotes, Failures) {
  NotesFixture f;
  // 256 is the size of the search's line buffer, so that request is refused, before any individual
  // is looked at.
  f.t.memory.refuse_from = 256;
  EXPECT_EQ(Find_In_Notes(f.t.db, "army").Kind, Fault::Io);
  EXPECT_EQ(f.t.host.lines, Lines{"Not enough memory for find routine."});
  EXPECT_TRUE(f.t.host.errors.empty());

  NotesFixture g;
  g.t.files.files.erase(Notes_File);
  EXPECT_EQ(Find_In_Notes(g.t.db, "army").Kind, Fault::Not_Found);
  // Two individuals have notes, but the search stops at the first failed open, hence one error.
  EXPECT_EQ(g.t.host.errors, Lines{"Error opening: NOTES2.DAT"});
  EXPECT_TRUE(g.t.host.lines.empty());
}

TEST(ContainsText, CaseOfAToZOnly) {
  struct Case {
    const char* name;
    std::string text, search;
    bool found;
  };
  // The cases with bytes above 0x7F expect an exact match: folding touches A to Z alone, so a
  // capital and a small accented letter stay different.
  const Case cases[] = {
      {"small finds capitals", "Served in the ARMY", "army", true},
      {"capitals find mixed", "an Army man", "ARMY", true},
      {"empty search", "anything", "", true},
      {"empty both", "", "", true},
      {"empty text", "", "a", false},
      {"longer search", "ab", "abc", false},
      {"accented letter itself", "M\x81ller", "m\x81LLER", true},
      {"accented capital is not its small letter", "M\x9Aller", "m\x81ller", false},
      {"small accented is not its capital", "\x83t", "\xB6T", false},
      {"not contiguous", "a b c", "abc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Contains_Text(c.text, c.search), c.found);
  }
}

}  // namespace
}  // namespace wirlo

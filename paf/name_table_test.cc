/*
 * Checks that a token pointer gets the same answer from the table in memory and from the file. A
 * lookup of a nonzero pointer tries to copy the table first: success leaves state 1, a refused
 * buffer leaves state 2 and sends each lookup to the file. The copy is tried once per database, so
 * a test that needs another state starts a new TestDatabase. Results are read from the returned
 * status, db.Name_Token, and the opens, open handles and errors that the test database records.
 */
#include "paf/name_table.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/testing/test_database.h"

namespace wirlo {
namespace {

std::string Header() { return std::string(Name_Record_Size, '\0'); }
// The token goes in at byte 2 and the rest stays NUL, so a token shorter than 17 bytes is ended by
// the filler. One of 17 bytes has no NUL inside its field.
std::string Record(const std::string& token17) {
  std::string r(Name_Record_Size, '\0');
  r.replace(2, token17.size(), token17);
  return r.substr(0, Name_Record_Size);
}

TEST(LookupNameToken, MemoryAndFileAgree) {
  std::string file = Header() + Record("Smith") + Record("ABCDEFGHIJKLMNOPQ") + Record("") +
                     Record("Tail ") + Record("Cut");
  // Six records of 21 bytes make 126, cut to 123. Record 5 would end at 126, so it does not lie
  // wholly in the file and must be refused.
  file.resize(file.size() - 3);  // the last record is partial
  struct Lookup {
    const char* name;
    uint16_t pointer;
    Fault result;
    const char* token;
  };
  const Lookup lookups[] = {
      {"no token", 0, Fault::Not_Found, ""},
      {"first token", 1, Fault::None, "Smith"},
      {"17 bytes without NUL", 2, Fault::None, "ABCDEFGHIJKLMNOPQ"},
      {"all NUL is found but empty", 3, Fault::None, ""},
      {"trailing blank kept", 4, Fault::None, "Tail "},
      {"partial record not found", 5, Fault::Damaged, ""},
      {"past the end", 6, Fault::Damaged, ""},
      {"far past the end", 65535, Fault::Damaged, ""},
  };
  for (int state : {1, 2}) {
    TestDatabase t;
    t.files.Put(Name_File, file);
    // With the buffer refused the copy fails without an error message, and the lookups read the
    // file record by record.
    if (state == 2) t.memory.refuse_from = 1;
    t.Count();
    // The cut-off record is counted, although a lookup of it fails.
    EXPECT_EQ(t.db.Name_Count, 5);
    for (const Lookup& l : lookups) {
      SCOPED_TRACE(std::string(l.name) + " in state " + std::to_string(state));
      // A failed lookup must clear the token of the one before, not leave it to be taken for the
      // answer.
      t.db.Name_Token = "stale";
      EXPECT_EQ(Lookup_Name_Token(t.db, l.pointer).Kind, l.result);
      EXPECT_EQ(t.db.Name_Token, l.token);
      EXPECT_EQ(t.files.Open_Handles(), 0);
    }
    EXPECT_EQ(t.db.Names.State, state);
    EXPECT_TRUE(t.host.errors.empty());
  }
}

// Every token length, with bytes after the NUL that must not count (0x01
// and 0x80 right after it catch a faulty zero-byte search), in both states
// and through both lookups.
TEST(LookupNameToken, EveryLengthEndsAtTheFirstNul) {
  std::string file = Header();
  for (size_t length = 0; length <= Name_Token_Width; ++length) {
    // The 0xFF filler remains in bytes 0-1 and 19-20, so a 17-byte token that started early or ran
    // past its field would show it.
    std::string record(Name_Record_Size, '\xFF');
    for (size_t i = 0; i < length; ++i) record[Name_Token_Offset + i] = static_cast<char>('a' + i);
    if (length < Name_Token_Width) {
      record[Name_Token_Offset + length] = '\0';
      for (size_t i = length + 1; i < Name_Token_Width; ++i)
        record[Name_Token_Offset + i] = i % 2 ? '\x01' : '\x80';
    }
    file += record;
  }
  for (int state : {1, 2}) {
    TestDatabase t;
    t.files.Put(Name_File, file);
    if (state == 2) t.memory.refuse_from = 1;
    t.Count();
    for (size_t length = 0; length <= Name_Token_Width; ++length) {
      SCOPED_TRACE("length " + std::to_string(length) + " in state " + std::to_string(state));
      std::string expected = std::string("abcdefghijklmnopq").substr(0, length);
      // Record 0 is the header, so the token of length 0 is record 1 and that of length 17 is
      // record 18.
      uint16_t pointer = static_cast<uint16_t>(length + 1);
      EXPECT_EQ(Find_Name_Token(t.db, pointer), expected);
      EXPECT_TRUE(Lookup_Name_Token(t.db, pointer).Ok());
      EXPECT_EQ(t.db.Name_Token, expected);
    }
  }
}

TEST(LookupNameToken, TableLoadedOnceThenNoFileAccess) {
  TestDatabase t;
  PafWriter w;
  w.Name("One");
  w.Name("Two");
  t.Open(w);
  int opens = t.files.open_count[Name_File];
  EXPECT_TRUE(Lookup_Name_Token(t.db, 2).Ok());
  EXPECT_TRUE(Lookup_Name_Token(t.db, 1).Ok());
  EXPECT_EQ(t.db.Name_Token, "One");
  // Two lookups add one open: the first copies the table and the second answers from the copy.
  EXPECT_EQ(t.files.open_count[Name_File], opens + 1);
  // Changes to the file after loading are not seen.
  t.files.Put(Name_File, "");
  EXPECT_TRUE(Lookup_Name_Token(t.db, 2).Ok());
  EXPECT_EQ(t.db.Name_Token, "Two");
  Release_Name_Table(t.db);
  // Releasing drops the bytes but not the state, so a later lookup does not load the table again.
  EXPECT_NE(t.db.Names.State, 0);
}

TEST(LookupNameToken, PointerZeroTouchesNothing) {
  TestDatabase t;
  PafWriter w;
  w.Name("One");
  t.Open(w);
  int opens = t.files.open_count[Name_File];
  t.db.Name_Token = "stale";
  EXPECT_FALSE(Lookup_Name_Token(t.db, 0).Ok());
  EXPECT_EQ(t.db.Name_Token, "");
  // State 0 means that no copy was tried, so pointer 0 leaves the loading to the first nonzero
  // pointer.
  EXPECT_EQ(t.db.Names.State, 0);
  EXPECT_EQ(t.files.open_count[Name_File], opens);
}

TEST(LookupNameToken, MissingFileShowsOnePopupPerLookup) {
  TestDatabase t;
  // The first lookup fails in the copy and returns without a second open. The other two find state
  // 2 and open the file themselves, which makes three errors for three lookups.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Lookup_Name_Token(t.db, 1).Kind, Fault::Not_Found);
    EXPECT_EQ(t.db.Name_Token, "");
  }
  EXPECT_EQ(t.db.Names.State, 2);
  EXPECT_EQ(t.host.errors, std::vector<std::string>(3, "Error opening: NAME2.DAT"));
  // Once the file is back, state 2 reads it record by record.
  PafWriter w;
  w.Name("Back");
  t.files.Put(Name_File, w.Name_Dat);
  EXPECT_TRUE(Lookup_Name_Token(t.db, 1).Ok());
  EXPECT_EQ(t.db.Name_Token, "Back");
  EXPECT_EQ(t.host.errors.size(), 3u);
}

// The cause of a copy that failed or came up short, as wirlo-gedcom reports
// it; the copy is tried once.
TEST(LoadNameTable, SaysHowTheCopyWent) {
  PafWriter w;
  w.Name("One");
  w.Name("Two");
  struct Case {
    const char* name;
    std::function<void(TestDatabase&)> arrange;
    Fault result;
    int state;
  } cases[] = {
      {"whole", [](TestDatabase&) {}, Fault::None, 1},
      {"missing", [](TestDatabase& t) { t.files.files.erase(Name_File); }, Fault::Not_Found, 2},
      {"unopenable", [](TestDatabase& t) { t.files.unopenable.insert(Name_File); },
       Fault::Permission, 2},
      {"no buffer", [](TestDatabase& t) { t.memory.refuse_from = 1; }, Fault::Io, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDatabase t;
    t.Open(w);
    // The fault is set after the database is open, so it is the copy that meets it.
    c.arrange(t);
    EXPECT_EQ(Load_Name_Table(t.db).Kind, c.result);
    EXPECT_EQ(t.db.Names.State, c.state);
    // The second call repeats no work: it answers from the state, ok for 1 and a failure for 2.
    EXPECT_EQ(Load_Name_Table(t.db).Ok(), c.state == 1);
    EXPECT_EQ(t.files.Open_Handles(), 0);
  }
}

TEST(LookupNameToken, UnopenableFileWhenRefusedBuffer) {
  TestDatabase t;
  PafWriter w;
  w.Name("One");
  t.Open(w);
  t.files.unopenable.insert(Name_File);
  // The open fails before a buffer is asked for, and the lookup returns that failure at once;
  // going on to read the record would show a second error.
  EXPECT_FALSE(Lookup_Name_Token(t.db, 1).Ok());
  EXPECT_EQ(t.host.errors.size(), 1u);
}

}  // namespace
}  // namespace wirlo

// The readers over a copy of the sample database on disk, through the POSIX
// file system: afterwards the four files are byte for byte what they were,
// every open of them was read-only, and a log aimed at one is refused.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "paf/family_scan.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "paf/notes.h"
#include "platform/memory.h"
#include "platform/posix/files.h"
#include "platform/testing/scoped_temp_dir.h"
#include "platform/testing/test_database.h"
#include "sample/sample_family.h"

namespace wirlo {
namespace {

namespace fs = std::filesystem;

struct FileState {
  std::string bytes;
  uint64_t checksum = 0;
};

FileState Read_State(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  FileState state;
  state.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  state.checksum = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : state.bytes) state.checksum = (state.checksum ^ c) * 1099511628211ull;
  return state;
}

// A fresh directory holding the sample database, made the current directory
// (the readers open bare DOS names) until the test ends.
class SampleCopy {
 public:
  SampleCopy() {
    ready_ = Build_Sample_Family().Write_To_Directory(dir_.Path());
    dir_.Enter();
  }
  bool Ready() const { return ready_; }
  fs::path Dir() const { return dir_.Path(); }

 private:
  ScopedTempDir dir_;
  bool ready_ = false;
};

struct Open {
  std::string path;
  int flags;
};

// Every lookup the reports make, over every record the counts allow.
void Read_Everything(PafDatabase& db) {
  Take_Record_Counts(db);
  for (uint32_t p = 0; p <= db.Name_Count; ++p) Lookup_Name_Token(db, static_cast<uint16_t>(p));
  for (uint32_t r = 0; r <= db.RIN_Count + 1u; ++r) {
    Resolve_RIN_Name(db, static_cast<uint16_t>(r));
    Print_Note_Pad(db, static_cast<uint16_t>(r));
    std::string stream;
    Read_Note_Stream(db.files, db.Rin.Note_Pointer, stream);
  }
  for (uint32_t m = 0; m <= db.MRIN_Count + 1u; ++m) {
    Resolve_MRIN_Name(db, static_cast<uint16_t>(m));
    List_Children(db, static_cast<uint16_t>(m));
  }
  Find_In_Notes(db, "army");
  Find_In_Notes(db, "");
  Release_Couple_Table(db);
  Release_Name_Table(db);
}

TEST(ReadOnlyDatabase, ReadersLeaveTheFilesUnchangedAndOpenThemReadOnly) {
  SampleCopy copy;
  ASSERT_TRUE(copy.Ready()) << "cannot write the sample database into a temporary directory";
  FileState before[4];
  for (int i = 0; i < 4; ++i) before[i] = Read_State(copy.Dir() / Database_Files[i]);

  PosixFileSystem files;
  std::vector<Open> opens;
  files.Open_Hook = [&opens](const std::string& path, int flags) {
    opens.push_back({path, flags});
  };
  HeapMemory memory;
  RecordingHost host;
  PafDatabase db(files, memory, host);
  Read_Everything(db);

  EXPECT_EQ(db.RIN_Count, 63);
  EXPECT_TRUE(host.errors.empty()) << host.errors.front();
  EXPECT_GT(host.lines.size(), 100u);  // the run really read the notes and families
  int opened[4] = {0, 0, 0, 0};
  for (const Open& open : opens) {
    SCOPED_TRACE(open.path);
    EXPECT_EQ(open.flags & O_ACCMODE, O_RDONLY);
    EXPECT_EQ(open.flags & (O_CREAT | O_TRUNC | O_APPEND), 0);
    std::string name = fs::path(open.path).filename().string();
    for (int i = 0; i < 4; ++i) opened[i] += name == Database_Files[i];
  }
  for (int i = 0; i < 4; ++i) EXPECT_GT(opened[i], 0) << Database_Files[i] << " was never opened";

  // The log may not replace a file the readers have read, by any spelling.
  for (const char* name : Database_Files) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    for (const std::string& path : {std::string(name), lower, (copy.Dir() / name).string()}) {
      std::unique_ptr<TextFile> log;
      EXPECT_EQ(files.Create_Text(path, log).Kind, Fault::Permission) << path;
      EXPECT_EQ(log, nullptr) << path;
    }
  }

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(Database_Files[i]);
    FileState after = Read_State(copy.Dir() / Database_Files[i]);
    EXPECT_EQ(after.checksum, before[i].checksum);
    EXPECT_TRUE(after.bytes == before[i].bytes);
    EXPECT_GT(after.bytes.size(), 0u);
  }
}

}  // namespace
}  // namespace wirlo

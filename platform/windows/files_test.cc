/*
 * Tests the Windows file system on real files: listing, reads at offsets, file identity, sharing
 * with other programs, and what a log may overwrite. The fixture enters a temporary folder before
 * each test, so the tests can use bare names. Files are mostly prepared and checked through the
 * folder helper or direct Windows calls, apart from the code being tested.
 */
#include "platform/windows/files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/log_file.h"
#include "platform/native_services.h"
#include "platform/testing/scoped_temp_dir.h"
#include "platform/windows/wide_string.h"

namespace wirlo {
namespace {

class WindowsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Enter();
    // Protection goes by name, so these files need not exist; each test writes the ones it wants.
    files.Protected_Names = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "NOTES2.DAT"};
  }
  // The log made for name, or null when it is refused.
  std::unique_ptr<TextFile> Create(const std::string& name) {
    std::unique_ptr<TextFile> log;
    Status created = files.Create_Text(name, log);
    // The status and the pointer must agree: a log comes back exactly when the status is Ok.
    EXPECT_EQ(created.Ok(), log != nullptr) << name;
    return log;
  }
  // The kind of failure opening name gives; None when it opens.
  Fault Open_Fault(const std::string& name) {
    ReadHandle h(files, name);
    return h.Open_Status().Kind;
  }

  // Declared before files and so destroyed after it: files closes the handles it still holds
  // first.
  ScopedTempDir dir;
  WindowsFileSystem files;
};

TEST_F(WindowsFilesTest, ListsAFoldersEntriesWithoutTheDots) {
  dir.Write("INDIV2.DAT", "x");
  dir.Write("rin1.gif", "x");
  // A folder among the files, since the listing must name folders too.
  ASSERT_TRUE(CreateDirectoryW(Wide(dir.File("RIN2.GIF")).c_str(), nullptr));
  std::vector<std::string> entries;
  ASSERT_TRUE(List_Folder(dir.Path(), entries).Ok());
  // Each long name is there, "." and ".." are not (short names may be).
  for (const char* name : {"INDIV2.DAT", "rin1.gif", "RIN2.GIF"})
    EXPECT_EQ(std::count(entries.begin(), entries.end(), name), 1) << name;
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "."), 0);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), ".."), 0);
  EXPECT_FALSE(List_Folder(dir.File("none"), entries).Ok());
  // The earlier names must be gone: a failed listing leaves the vector empty, not stale.
  EXPECT_TRUE(entries.empty());
}

TEST_F(WindowsFilesTest, ReadsAtOffsetsFindingNamesIgnoringCase) {
  dir.Write("INDIV2.DAT", "0123456789");
  int h = -1;
  ASSERT_TRUE(files.Open_Read("indiv2.dat", h).Ok());
  ASSERT_GE(h, 0);
  int64_t length = -1;
  EXPECT_TRUE(files.File_Length(h, length).Ok());
  EXPECT_EQ(length, 10);
  char buffer[8] = {};
  size_t got = 0;
  // Ten bytes less offset 6 leaves four of the eight asked for. Read_At then tries again at offset
  // 10, meets the end and stops, so a short read is still Ok.
  EXPECT_TRUE(files.Read_At(h, 6, buffer, 8, got).Ok());
  EXPECT_EQ(got, 4u);
  EXPECT_EQ(std::string(buffer, 4), "6789");
  // Starting past the end is no error either, only zero bytes.
  EXPECT_TRUE(files.Read_At(h, 20, buffer, 8, got).Ok());
  EXPECT_EQ(got, 0u);
  files.Close(h);
  EXPECT_EQ(Open_Fault("MARR2.DAT"), Fault::Not_Found);
  EXPECT_TRUE(files.Exists("Indiv2.Dat"));
  // Both names are opened and the identities compared, so neither case nor the path's form
  // matters.
  EXPECT_TRUE(files.Same_File("INDIV2.DAT", "./indiv2.dat"));
  EXPECT_FALSE(files.Exists("MARR2.DAT"));
}

TEST_F(WindowsFilesTest, AFileIsKnownByItsFullIndexWhereTheFileSystemGivesIt) {
  dir.Write("INDIV2.DAT", "a");
  dir.Write("MARR2.DAT", "b");
  // A hard link is a second name for one file, so both names must give the same index.
  ASSERT_TRUE(CreateHardLinkW(L"link.dat", L"INDIV2.DAT", nullptr));
  EXPECT_TRUE(files.Same_File("INDIV2.DAT", "LINK.DAT"));
  EXPECT_FALSE(files.Same_File("INDIV2.DAT", "MARR2.DAT"));

  void* h = nullptr;
  ASSERT_TRUE(Open_Regular_File("INDIV2.DAT", h).Ok());
  FileIdentity id;
  EXPECT_TRUE(Identity_Of_Handle(h, id));
  // (A file system without it, such as FAT, is known by the older pair.)
  FILE_ID_INFO full;
  if (GetFileInformationByHandleEx(static_cast<HANDLE>(h), FileIdInfo, &full, sizeof full)) {
    EXPECT_EQ(id.Volume, full.VolumeSerialNumber);
    uint64_t low = 0, high = 0;
    // Copying works because Windows is little-endian, matching the shifts in Identity_Of_Handle:
    // bytes 01 02 and then zeros give 0x0201 both ways.
    memcpy(&low, full.FileId.Identifier, 8);
    memcpy(&high, full.FileId.Identifier + 8, 8);
    EXPECT_EQ(id.Index, low);
    EXPECT_EQ(id.Index_High, high);
  }
  CloseHandle(static_cast<HANDLE>(h));
}

TEST_F(WindowsFilesTest, OpensWhatAnotherProgramHoldsOpenForWriting) {
  dir.Write("NAME2.DAT", "names");
  // As the genealogy program itself would hold it.
  HANDLE writer =
      CreateFileW(L"NAME2.DAT", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  int h = -1;
  // This needs Open_Regular_File to share writing; without that, the writer's access would make
  // the open fail with a sharing violation.
  EXPECT_TRUE(files.Open_Read("NAME2.DAT", h).Ok());
  EXPECT_GE(h, 0);
  files.Close(h);
  CloseHandle(writer);
}

TEST_F(WindowsFilesTest, OnlyRegularFilesOpen) {
  ASSERT_TRUE(CreateDirectoryW(L"NOTES2.DAT", nullptr));
  // CreateFileW refuses the folder, and its attributes then turn that failure into Not_Regular.
  EXPECT_EQ(Open_Fault("NOTES2.DAT"), Fault::Not_Regular);
  EXPECT_FALSE(files.Exists("NOTES2.DAT"));
  // NUL does open, but its handle is not of the disk type, so it is closed and refused.
  EXPECT_EQ(Open_Fault("NUL"), Fault::Not_Regular);
  // Whether CON opens depends on there being a console, so only the failure is checked, not its
  // kind.
  EXPECT_NE(Open_Fault("CON"), Fault::None);
}

TEST_F(WindowsFilesTest, TheLogNeverReplacesADatabaseFileOrAFileRead) {
  dir.Write("MARR2.DAT", "marriages");
  dir.Write("old.log", "read earlier");
  int h = -1;
  ASSERT_TRUE(files.Open_Read("old.log", h).Ok());
  // Closed on purpose: the identity noted on opening outlasts the handle, and still protects the
  // file.
  files.Close(h);
  for (const char* name : {"MARR2.DAT", "marr2.dat", "./Marr2.Dat", "NOTES2.DAT", "old.log"}) {
    std::unique_ptr<TextFile> log;
    // The database names are refused before anything is opened. The name old.log is not protected,
    // so it is opened and recognised by its identity before it would be emptied.
    EXPECT_EQ(files.Create_Text(name, log).Kind, Fault::Permission) << name;
    EXPECT_EQ(log, nullptr) << name;
  }
  EXPECT_EQ(dir.Read("MARR2.DAT"), "marriages");
  EXPECT_EQ(dir.Read("old.log"), "read earlier");
  // The refused name had no file, and the attempt must not have made one.
  EXPECT_EQ(GetFileAttributesW(L"NOTES2.DAT"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(WindowsFilesTest, TheLogIsWrittenWithLineFeedsUnderItsUtf8Name) {
  // If Create_Text did not cut the file, the tail of this longer text would follow the new lines.
  dir.Write("m\xc3\xbcller.log", "an older log, longer than the new one");
  {
    std::unique_ptr<TextFile> log = Create("m\xc3\xbcller.log");
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->Append_Line("one"));
    // These bytes are not valid UTF-8 and must reach the file unchanged.
    EXPECT_TRUE(log->Append_Line("\xcd\xcd"));
  }
  EXPECT_NE(GetFileAttributesW(Wide("m\xc3\xbcller.log").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(dir.Read("m\xc3\xbcller.log"), "one\n\xcd\xcd\n");
  // Opening can create a file, but not a folder missing from its path.
  EXPECT_EQ(Create("no-such-folder/x.log"), nullptr);
}

TEST_F(WindowsFilesTest, ACrashWritesTheLogsWholeLinesOnce) {
  std::unique_ptr<TextFile> log = Create("crash.log");
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->Append_Line("first"));
  EXPECT_TRUE(log->Append_Line("second"));
  // The log is still alive here, so its lines must reach the file without help from its
  // destructor.
  Write_Out_Log_After_Crash();
  EXPECT_EQ(dir.Read("crash.log"), "first\nsecond\n");
  log.reset();  // nothing is written twice
  EXPECT_EQ(dir.Read("crash.log"), "first\nsecond\n");
}

}  // namespace
}  // namespace wirlo

#include "platform/posix/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/log_file.h"
#include "platform/native_services.h"
#include "platform/testing/scoped_temp_dir.h"

namespace wirlo {
namespace {

struct Opened {
  std::string path;
  int flags;
};

class PosixFilesTest : public ::testing::Test {
 protected:
  PosixFilesTest() {
    files.Open_Hook = [this](const std::string& path, int flags) {
      opens.push_back({path, flags});
    };
    files.Protected_Names = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "NOTES2.DAT"};
  }
  // The bytes of the file a DOS name finds, or "<none>" when it does not
  // open or read.
  std::string Contents(const std::string& name) {
    ReadHandle h(files, name);
    int64_t length = -1;
    if (!h.Is_Open() || !h.Length(length).Ok()) return "<none>";
    std::string bytes(static_cast<size_t>(length), '\0');
    size_t got = 0;
    if (!h.Read_At(0, &bytes[0], bytes.size(), got).Ok()) return "<none>";
    return bytes.substr(0, got);
  }
  // The log made for name, or null when it is refused.
  std::unique_ptr<TextFile> Create(const std::string& name) {
    std::unique_ptr<TextFile> log;
    Status created = files.Create_Text(name, log);
    EXPECT_EQ(created.Ok(), log != nullptr) << name;
    return log;
  }

  ScopedTempDir dir;
  PosixFileSystem files;
  std::vector<Opened> opens;
};

TEST_F(PosixFilesTest, DosNamesFoundExactlyThenIgnoringCase) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> present;  // file name, bytes
    const char* wanted;
    const char* contents;
  } cases[] = {
      {"exact", {{"INDIV2.DAT", "exact"}}, "INDIV2.DAT", "exact"},
      {"lower case on disk", {{"indiv2.dat", "lower"}}, "INDIV2.DAT", "lower"},
      {"mixed case asked", {{"NAME2.DAT", "upper"}}, "Name2.Dat", "upper"},
      {"exact wins over others", {{"marr2.dat", "a"}, {"MARR2.DAT", "b"}}, "MARR2.DAT", "b"},
      {"several case-blind matches",
       {{"notes2.dat", "a"}, {"Notes2.Dat", "b"}},
       "NOTES2.DAT",
       "<none>"},
      {"missing", {{"OTHER.DAT", "x"}}, "INDIV2.DAT", "<none>"},
      {"no prefix match", {{"INDIV2.DAT.BAK", "x"}}, "INDIV2.DAT", "<none>"},
  };
  for (const Case& c : cases) {
    ScopedTempDir case_dir;
    for (const auto& f : c.present) case_dir.Write(f.first, f.second);
    EXPECT_EQ(Contents(case_dir.Path() + "/" + c.wanted), c.contents) << c.name;
    EXPECT_EQ(files.Exists(case_dir.Path() + "/" + c.wanted), std::string(c.contents) != "<none>")
        << c.name;
  }
}

TEST_F(PosixFilesTest, BareNamesAreLookedUpInTheCurrentDirectory) {
  dir.Write("indiv2.dat", "here");
  dir.Enter();
  EXPECT_EQ(Contents("INDIV2.DAT"), "here");
  EXPECT_EQ(Find_Dos_Name("INDIV2.DAT"), "indiv2.dat");
  EXPECT_EQ(Find_Dos_Name("PHOTO.DRV"), "");
}

TEST_F(PosixFilesTest, ListsAFoldersEntriesOnceForManyNames) {
  for (const char* name : {"INDIV2.DAT", "rin1.gif", "RIN1.GIF"}) dir.Write(name, "x");
  ASSERT_EQ(mkdir(dir.File("RIN2.GIF").c_str(), 0700), 0);
  std::vector<std::string> entries;
  ASSERT_TRUE(List_Folder(dir.Path(), entries).Ok());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"INDIV2.DAT", "RIN1.GIF", "RIN2.GIF", "rin1.gif"}));
  entries = {"left over"};
  EXPECT_EQ(List_Folder(dir.File("none"), entries).Kind, Fault::Not_Found);
  EXPECT_TRUE(entries.empty());
  EXPECT_FALSE(List_Folder(dir.File("INDIV2.DAT"), entries).Ok());
}

TEST_F(PosixFilesTest, DatabaseFilesAreOnlyOpenedReadOnly) {
  dir.Write("indiv2.dat", "x");
  Contents(dir.File("INDIV2.DAT"));
  files.Exists(dir.File("INDIV2.DAT"));
  ASSERT_FALSE(opens.empty());
  for (const Opened& o : opens) {
    EXPECT_EQ(o.flags & O_ACCMODE, O_RDONLY) << o.path;
    EXPECT_EQ(o.flags & (O_CREAT | O_TRUNC | O_APPEND), 0) << o.path;
  }
}

TEST_F(PosixFilesTest, RepeatedLookupCostsOneOpenAndFollowsARename) {
  dir.Write("indiv2.dat", "first");
  std::string name = dir.File("INDIV2.DAT");
  EXPECT_EQ(Contents(name), "first");
  opens.clear();
  EXPECT_EQ(Contents(name), "first");
  EXPECT_EQ(opens.size(), 1u);
  // The file found before is gone under that name: looked up afresh.
  ASSERT_EQ(rename(dir.File("indiv2.dat").c_str(), dir.File("Indiv2.Dat").c_str()), 0);
  EXPECT_EQ(Contents(name), "first");
  ASSERT_EQ(unlink(dir.File("Indiv2.Dat").c_str()), 0);
  EXPECT_EQ(Contents(name), "<none>");
}

// Misses are answered from the directory's names kept between lookups; a
// file that appears or goes since must be seen all the same.
TEST_F(PosixFilesTest, KeptDirectoryNamesFollowFilesThatComeAndGo) {
  dir.Write("INDIV2.DAT", "x");
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(files.Exists(dir.File("RIN5.GIF"))) << round;
    dir.Write("rin5.gif", "gif");
    EXPECT_TRUE(files.Exists(dir.File("RIN5.GIF"))) << round;
    EXPECT_EQ(Contents(dir.File("RIN5.GIF")), "gif") << round;
    dir.Write("Rin6.Gif", "a");
    dir.Write("rin6.gif", "b");  // two case-blind matches: neither is taken
    EXPECT_FALSE(files.Exists(dir.File("RIN6.GIF"))) << round;
    for (const char* name : {"rin5.gif", "Rin6.Gif", "rin6.gif"})
      ASSERT_EQ(unlink(dir.File(name).c_str()), 0);
    EXPECT_FALSE(files.Exists(dir.File("RIN5.GIF"))) << round;
  }
}

TEST_F(PosixFilesTest, ReadAtOffsetsAndPastTheEnd) {
  dir.Write("DATA", "0123456789");
  ReadHandle h(files, dir.File("DATA"));
  ASSERT_TRUE(h.Is_Open());
  int64_t length = -1;
  EXPECT_TRUE(h.Length(length).Ok());
  EXPECT_EQ(length, 10);
  char buf[8] = {};
  size_t got = 99;
  EXPECT_TRUE(h.Read_At(6, buf, 8, got).Ok());
  EXPECT_EQ(got, 4u);
  EXPECT_EQ(std::string(buf, 4), "6789");
  EXPECT_TRUE(h.Read_At(10, buf, 8, got).Ok());
  EXPECT_EQ(got, 0u);
  EXPECT_TRUE(h.Read_At(0xFFFFFFFFu, buf, 8, got).Ok());
  EXPECT_EQ(got, 0u);
  h.Close();
  EXPECT_FALSE(h.Length(length).Ok());
  EXPECT_FALSE(h.Read_At(0, buf, 1, got).Ok());
  EXPECT_EQ(got, 0u);
  // A name that leads nowhere says so.
  ReadHandle missing(files, dir.File("MISSING"));
  EXPECT_EQ(missing.Open_Status().Kind, Fault::Not_Found);
  EXPECT_EQ(missing.Open_Status().Message, "No such file or directory");
}

TEST_F(PosixFilesTest, SameFileThroughCaseAndLinks) {
  dir.Write("log.txt", "a");
  dir.Write("other.txt", "b");
  ASSERT_EQ(link(dir.File("log.txt").c_str(), dir.File("hard.txt").c_str()), 0);
  ASSERT_EQ(symlink("log.txt", dir.File("soft.txt").c_str()), 0);
  EXPECT_TRUE(files.Same_File(dir.File("LOG.TXT"), dir.File("log.txt")));
  EXPECT_TRUE(files.Same_File(dir.File("hard.txt"), dir.File("log.txt")));
  EXPECT_TRUE(files.Same_File(dir.File("soft.txt"), dir.File("log.txt")));
  EXPECT_FALSE(files.Same_File(dir.File("other.txt"), dir.File("log.txt")));
  EXPECT_FALSE(files.Same_File(dir.File("missing.txt"), dir.File("missing.txt")));
}

TEST_F(PosixFilesTest, LogLinesAreBufferedFlushedAndClosed) {
  dir.Write("old.log", "old contents that must go\n");
  {
    std::unique_ptr<TextFile> log = Create(dir.File("OLD.LOG"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->Append_Line(" DOS paf LOG"));
    EXPECT_TRUE(log->Append_Line("M\x81ller"));
    EXPECT_EQ(dir.Read("old.log"), "");  // emptied, lines still in the buffer
    EXPECT_TRUE(log->Flush());
    EXPECT_EQ(dir.Read("old.log"), " DOS paf LOG\nM\x81ller\n");
    EXPECT_TRUE(log->Append_Line(""));
  }
  EXPECT_EQ(dir.Read("old.log"), " DOS paf LOG\nM\x81ller\n\n");
  struct stat st;
  ASSERT_EQ(stat(dir.File("old.log").c_str(), &st), 0);

  // A long listing goes out in buffer-sized writes without being lost.
  std::string line(99, 'x');
  {
    std::unique_ptr<TextFile> log = Create(dir.File("big.log"));
    ASSERT_NE(log, nullptr);
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(log->Append_Line(line));
  }
  EXPECT_EQ(dir.Read("big.log").size(), 5000u * 100u);
}

TEST_F(PosixFilesTest, FullDiskFailsTheLogFromThenOn) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  std::unique_ptr<TextFile> log = Create("/dev/full");
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->Append_Line("buffered"));
  EXPECT_FALSE(log->Flush());
  EXPECT_FALSE(log->Append_Line("after"));
  EXPECT_FALSE(log->Flush());
  // A full buffer writes by itself and reports the failure there.
  std::unique_ptr<TextFile> log2 = Create("/dev/full");
  bool all_ok = true;
  for (int i = 0; i < 1000 && all_ok; ++i) all_ok = log2->Append_Line(std::string(200, 'y'));
  EXPECT_FALSE(all_ok);
}

TEST_F(PosixFilesTest, LogNeverReplacesADatabaseOrAFileBeingRead) {
  dir.Write("indiv2.dat", "records");
  dir.Write("photo.gif", "GIF89a");
  ASSERT_EQ(symlink("indiv2.dat", dir.File("innocent.log").c_str()), 0);
  EXPECT_EQ(Create(dir.File("INDIV2.DAT")), nullptr);
  EXPECT_EQ(Create(dir.File("innocent.log")), nullptr);
  EXPECT_EQ(Contents(dir.File("PHOTO.GIF")), "GIF89a");
  EXPECT_EQ(Create(dir.File("photo.gif")), nullptr);
  EXPECT_EQ(dir.Read("indiv2.dat"), "records");
  EXPECT_EQ(dir.Read("photo.gif"), "GIF89a");
  EXPECT_EQ(Create(dir.File("missing/dir/x.log")), nullptr);

  // Asking whether a log exists before replacing it does not protect it.
  dir.Write("report.log", "old");
  EXPECT_TRUE(files.Exists(dir.File("REPORT.LOG")));
  EXPECT_NE(Create(dir.File("REPORT.LOG")), nullptr);
  EXPECT_EQ(dir.Read("report.log"), "");
}

// A FIFO nobody writes would block open() and read() for ever; a directory
// or device read as a file gives records made of nothing. Only regular
// files, or links to them, are read.
TEST_F(PosixFilesTest, OnlyRegularFilesAreRead) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* contents;
  } cases[] = {
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "<none>"},
      {"directory", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }, "<none>"},
      {"link to a device",
       [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }, "<none>"},
      {"link to a file",
       [this](const std::string& p) {
         dir.Write("real.dat", "real");
         ASSERT_EQ(symlink("real.dat", p.c_str()), 0);
       },
       "real"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.File("NAME2.DAT");
    unlink(path.c_str());
    rmdir(path.c_str());
    c.make(path);
    EXPECT_EQ(Contents(dir.File("name2.dat")), c.contents);
    EXPECT_EQ(files.Exists(path), std::string(c.contents) != "<none>");
    ReadHandle h(files, path);
    EXPECT_EQ(h.Open_Status().Kind,
              std::string(c.contents) == "<none>" ? Fault::Not_Regular : Fault::None);
  }
  // A file read before and then replaced by a FIFO is not read any more.
  dir.Write("NOTES2.DAT", "notes");
  EXPECT_EQ(Contents(dir.File("NOTES2.DAT")), "notes");
  ASSERT_EQ(unlink(dir.File("NOTES2.DAT").c_str()), 0);
  ASSERT_EQ(mkfifo(dir.File("NOTES2.DAT").c_str(), 0644), 0);
  EXPECT_EQ(Contents(dir.File("NOTES2.DAT")), "<none>");
}

// A file checked with fstat at its first open is opened again with
// O_NOFOLLOW and read without one: whatever has taken its name since shows
// in that lookup's own open or read, and never passes for the file.
TEST_F(PosixFilesTest, WhatTakesACheckedFilesNameShowsInTheLookup) {
  const std::string bytes = "0123456789abcdef";
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> replace;
    Fault open, read;
    const char* read_back;
  } cases[] = {
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, Fault::None,
       Fault::Not_Regular, ""},
      {"directory", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }, Fault::None,
       Fault::Not_Regular, ""},
      {"link to a device",
       [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); },
       Fault::Not_Regular, Fault::None, ""},
      {"link to a file",
       [this](const std::string& p) {
         dir.Write("other.dat", "through the link");
         ASSERT_EQ(symlink("other.dat", p.c_str()), 0);
       },
       Fault::None, Fault::None, "through the link"},
      {"another file",
       [this](const std::string& p) { dir.Write(p.substr(p.rfind('/') + 1), "new"); }, Fault::None,
       Fault::None, "new"},
      {"nothing", [](const std::string&) {}, Fault::Not_Found, Fault::None, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = "CASE" + std::to_string(++n) + ".DAT";
    dir.Write(name, bytes);
    EXPECT_EQ(Contents(dir.File(name)), bytes);
    opens.clear();
    EXPECT_EQ(Contents(dir.File(name)), bytes);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_NE(opens[0].flags & O_NOFOLLOW, 0);
    ASSERT_EQ(unlink(dir.File(name).c_str()), 0);
    c.replace(dir.File(name));
    ReadHandle h(files, dir.File(name));
    EXPECT_EQ(h.Open_Status().Kind, c.open);
    if (!h.Is_Open()) continue;
    char buffer[16];
    size_t got = 99;
    EXPECT_EQ(h.Read_At(0, buffer, sizeof buffer, got).Kind, c.read);
    EXPECT_EQ(std::string(buffer, got), c.read_back);
    h.Close();
    // What is no file is refused at the open from then on.
    if (c.read != Fault::None) {
      ReadHandle again(files, dir.File(name));
      EXPECT_EQ(again.Open_Status().Kind, Fault::Not_Regular);
    }
  }
  // A file cut short reads as far as it goes.
  dir.Write("CUT.DAT", bytes);
  EXPECT_EQ(Contents(dir.File("CUT.DAT")), bytes);
  ASSERT_EQ(truncate(dir.File("CUT.DAT").c_str(), 3), 0);
  ReadHandle cut(files, dir.File("CUT.DAT"));
  char buffer[16];
  size_t got = 0;
  EXPECT_TRUE(cut.Read_At(0, buffer, sizeof buffer, got).Ok());
  EXPECT_EQ(std::string(buffer, got), "012");
}

// A file read under a name that another file has taken since is still one
// the log must not replace, by any name that leads to it.
TEST_F(PosixFilesTest, LogNeverReplacesAFileThatTookTheNameOfOneRead) {
  dir.Write("photo.gif", "first");
  EXPECT_EQ(Contents(dir.File("photo.gif")), "first");
  dir.Write("new.gif", "second");
  ASSERT_EQ(rename(dir.File("new.gif").c_str(), dir.File("photo.gif").c_str()), 0);
  EXPECT_EQ(Contents(dir.File("photo.gif")), "second");
  ASSERT_EQ(link(dir.File("photo.gif").c_str(), dir.File("other.log").c_str()), 0);
  EXPECT_EQ(Create(dir.File("other.log")), nullptr);
  EXPECT_EQ(dir.Read("photo.gif"), "second");
}

TEST_F(PosixFilesTest, LogRefusesDatabaseNamesAFifoNobodyReadsAndADanglingLink) {
  // Database names whether or not such a file exists, in any case.
  for (const char* name : {"notes2.dat", "NOTES2.DAT", "Marr2.Dat", "sub/../name2.dat"}) {
    EXPECT_EQ(Create(dir.File(name)), nullptr) << name;
    EXPECT_FALSE(files.Exists(dir.File("notes2.dat"))) << name;
  }
  ASSERT_EQ(mkfifo(dir.File("pipe.log").c_str(), 0644), 0);
  EXPECT_EQ(Create(dir.File("pipe.log")), nullptr);
  // Written through, the link would make the file it names.
  ASSERT_EQ(symlink("INDIV2.DAT", dir.File("dangling.log").c_str()), 0);
  EXPECT_EQ(Create(dir.File("dangling.log")), nullptr);
  struct stat st;
  EXPECT_NE(stat(dir.File("INDIV2.DAT").c_str(), &st), 0);
}

// A fatal signal's handler writes out the buffered lines with write(2)
// alone; the lines it wrote are not written a second time.
TEST_F(PosixFilesTest, BufferedLogLinesCanBeWrittenOutFromASignalHandler) {
  {
    std::unique_ptr<TextFile> log = Create(dir.File("crash.log"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->Append_Line("first"));
    EXPECT_TRUE(log->Append_Line("second"));
    EXPECT_EQ(dir.Read("crash.log"), "");
    Write_Out_Log_After_Crash();
    EXPECT_EQ(dir.Read("crash.log"), "first\nsecond\n");
    EXPECT_TRUE(log->Append_Line("third"));
    EXPECT_TRUE(log->Flush());
    Write_Out_Log_After_Crash();
  }
  EXPECT_EQ(dir.Read("crash.log"), "first\nsecond\nthird\n");
  Write_Out_Log_After_Crash();  // no log open: nothing happens
  // A line longer than the buffer goes out whole and in order.
  std::string long_line(LogFile::Buffer_Size + 10, 'z');
  {
    std::unique_ptr<TextFile> log = Create(dir.File("long.log"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->Append_Line("before"));
    EXPECT_TRUE(log->Append_Line(long_line));
    EXPECT_TRUE(log->Append_Line("after"));
  }
  EXPECT_EQ(dir.Read("long.log"), "before\n" + long_line + "\nafter\n");
}

}  // namespace
}  // namespace wirlo

/*
 * Checks the two parts of the folder question that need no console: how an answer becomes a folder
 * name, and when a folder counts as a database. The first is plain string work, so the folders
 * named need not exist; the second runs over a fake file system.
 */
#include "shell/start_folder.h"

#include <gtest/gtest.h>

#include "platform/native_services.h"
#include "platform/testing/fake_platform.h"

namespace wirlo {
namespace {

TEST(StartFolder, TheAnswerNamesTheFolderElseTheSampleBesideTheProgram) {
  // The folder separators of the system the test runs on end the program's folder.
  const std::string program = std::string("/opt/wirlo") + Folder_Separators()[0] + "wirlo.exe";
  const std::string sample = std::string("/opt/wirlo") + Folder_Separators()[0] + "sample";
  struct Case {
    const char* what;
    std::string answer;
    std::string folder;
  };
  // Quotes go just as a pair around the whole answer: C:\a "b" ends in one but does not start with
  // one, so it is kept.
  const Case cases[] = {
      {"typed", "C:\\PAF\\SMITH", "C:\\PAF\\SMITH"},
      {"blanks around it", "  C:\\PAF\\SMITH \t", "C:\\PAF\\SMITH"},
      {"dropped with a blank in it", "\"C:\\My Data\\PAF\" ", "C:\\My Data\\PAF"},
      {"quotes inside stay", "C:\\a \"b\"", "C:\\a \"b\""},
      {"a lone quote stays", "\"", "\""},
      {"empty", "", sample},
      {"blanks only", "   ", sample},
      {"a name outside ASCII", "C:\\M\xc3\xbcller", "C:\\M\xc3\xbcller"},
  };
  for (const Case& c : cases) EXPECT_EQ(Answered_Folder(c.answer, program), c.folder) << c.what;
}

TEST(StartFolder, AnyOfTheFourFilesIsADatabase) {
  for (const char* name : {"INDIV2.DAT", "marr2.dat", "NAME2.DAT", "NOTES2.DAT"}) {
    FakeFileSystem files;
    // An unrelated file must not count, so the change to true comes from the one file added next.
    files.Put("README.TXT", "");
    EXPECT_FALSE(Holds_Database(files));
    files.Put(name, "");
    EXPECT_TRUE(Holds_Database(files)) << name;
  }
}

}  // namespace
}  // namespace wirlo

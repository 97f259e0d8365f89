// Test support for wirlo-gedcom: temporary folders, and running a program
// with its output caught in files.
#ifndef WIRLO_GEDCOM_GEDCOM_TEST_SUPPORT_H_
#define WIRLO_GEDCOM_GEDCOM_TEST_SUPPORT_H_

#include <string>
#include <vector>

namespace wirlo {

// A fresh folder under the temporary directory, removed with all it holds
// when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

struct ProgramRun {
  int Status = -1;  // the exit status, -1 when it did not exit normally
  std::string Out, Err;
  long Peak_Kb = 0;  // the program's peak resident memory
};

// Runs argv[0] (a path) with the arguments in folder cwd ("" for the
// current one), with env set in its environment ("NAME=value" entries),
// standard input empty and its output caught. A program still running after
// timeout_seconds is killed (Status -1).
ProgramRun Run_Program(const std::vector<std::string>& argv, const std::string& cwd = "",
                       const std::vector<std::string>& env = {}, int timeout_seconds = 300);

std::string Read_Whole_File(const std::string& path);
// The first line of a GEDCOM text that is longer than Gedcom_Line_Limit
// bytes with its line feed, or has none, with its line number; "" when
// every line fits.
std::string Long_Line(const std::string& gedcom);
// The sorted names in a folder.
std::vector<std::string> Folder_Names(const std::string& path);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_TEST_SUPPORT_H_

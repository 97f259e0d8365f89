// The sample database read in-process by the PAF readers, so tests can say
// what a report of the running program must hold: the views of a record and
// the lines a reader prints.
#ifndef WIRLO_TESTS_E2E_SAMPLE_TRUTH_H_
#define WIRLO_TESTS_E2E_SAMPLE_TRUTH_H_

#include <cstdint>
#include <string>
#include <vector>

#include "paf/paf_database.h"
#include "platform/testing/test_database.h"

namespace wirlo {

class SampleTruth {
 public:
  SampleTruth();  // reads the four files of Sample_Database_Dir()

  uint16_t RIN_Count() const { return sample_.db.RIN_Count; }
  uint16_t MRIN_Count() const { return sample_.db.MRIN_Count; }
  RinView Rin(uint16_t rin);
  MrinView Mrin(uint16_t mrin);
  // What the readers print, one string per Print_Line, prefixes kept.
  std::vector<std::string> Note_Pad(uint16_t rin);
  std::vector<std::string> Find(const std::string& text);
  std::vector<std::string> Children(uint16_t mrin);

 private:
  std::vector<std::string> Take_Lines();

  TestDatabase sample_;
};

// A report line as the log holds it: its routing prefix taken off, or
// nothing (false) for lines that go to the screen only or nowhere.
bool Logged_Form(const std::string& line, std::string& logged);
// The same for the screen: the 75-column text of the report area, trimmed,
// as UTF-8 (the terminal's form).
bool Screen_Form(const std::string& line, std::string& shown);

}  // namespace wirlo

#endif  // WIRLO_TESTS_E2E_SAMPLE_TRUTH_H_

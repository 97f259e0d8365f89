/*
 * Runs the PAF readers on the sample database inside the test process, so that their results can
 * be held against what the running program shows and logs. The constructor loads the files into
 * sample_, which the methods share. Readers append their output to sample_.host.lines, so a method
 * that returns lines empties that buffer, runs its reader and then takes what was added. Two free
 * functions turn such a line into its log or screen form.
 */
#include "tests/e2e/sample_truth.h"

#include "paf/family_scan.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "paf/notes.h"
#include "platform/ascii_fold.h"
#include "platform/cp437.h"
#include "tests/e2e/wirlo_sandbox.h"

namespace wirlo {

namespace {

bool Prefixed(const std::string& line) {
  return line.size() >= 3 && line[0] == '~' && line[2] == '~';
}

// The route letter, 'b' for a line without a prefix.
char Route_Of(const std::string& line) { return Prefixed(line) ? Ascii_Lower(line[1]) : 'b'; }

}  // namespace

// On false, logged keeps its old value. "~o~abc" gives "abc", while "~s~abc" gives false.
bool Logged_Form(const std::string& line, std::string& logged) {
  char route = Route_Of(line);
  if (route != 'b' && route != 'x' && route != 'o') return false;
  logged = Prefixed(line) ? line.substr(3) : line;
  return true;
}

bool Screen_Form(const std::string& line, std::string& shown) {
  char route = Route_Of(line);
  if (route != 'b' && route != 'x' && route != 's') return false;
  std::string text = Prefixed(line) ? line.substr(3) : line;
  // The cut comes before the conversion because a code page 437 byte fills one column, whereas a
  // letter such as ü takes two bytes in UTF-8.
  if (text.size() > 75) text.resize(75);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  shown = Cp437_To_Utf8(text);
  return true;
}

SampleTruth::SampleTruth() {
  for (const char* name : Database_Files)
    sample_.files.Put(name, Read_File(Sample_Database_Dir() + "/" + name));
  sample_.Count();
}

// The swap also leaves the buffer empty for the next reader.
std::vector<std::string> SampleTruth::Take_Lines() {
  std::vector<std::string> lines;
  lines.swap(sample_.host.lines);
  return lines;
}

RinView SampleTruth::Rin(uint16_t rin) {
  Resolve_RIN_Name(sample_.db, rin);
  return sample_.db.Rin;
}

MrinView SampleTruth::Mrin(uint16_t mrin) {
  Resolve_MRIN_Name(sample_.db, mrin);
  return sample_.db.Mrin;
}

std::vector<std::string> SampleTruth::Note_Pad(uint16_t rin) {
  Take_Lines();
  Print_Note_Pad(sample_.db, rin);
  return Take_Lines();
}

std::vector<std::string> SampleTruth::Find(const std::string& text) {
  Take_Lines();
  Find_In_Notes(sample_.db, text);
  return Take_Lines();
}

std::vector<std::string> SampleTruth::Children(uint16_t mrin) {
  Take_Lines();
  List_Children(sample_.db, mrin);
  return Take_Lines();
}

}  // namespace wirlo

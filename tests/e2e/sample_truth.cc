#include "tests/e2e/sample_truth.h"

#include <cstdio>

#include "paf/family_scan.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "paf/notes.h"
#include "paf/paf_date.h"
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

std::string Two_Places(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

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
  if (text.size() > 75) text.resize(75);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  shown = Cp437_To_Utf8(text);
  return true;
}

SampleTruth::SampleTruth() : db_(platform_.files, platform_.memory, host_) {
  for (const char* name : Database_Files)
    platform_.files.Put(name, Read_File(Sample_Database_Dir() + "/" + name));
  Take_Record_Counts(db_);
}

std::vector<std::string> SampleTruth::Take_Lines() {
  std::vector<std::string> lines;
  lines.swap(host_.lines);
  return lines;
}

RinView SampleTruth::Rin(uint16_t rin) {
  Resolve_RIN_Name(db_, rin);
  return db_.Rin;
}

MrinView SampleTruth::Mrin(uint16_t mrin) {
  Resolve_MRIN_Name(db_, mrin);
  return db_.Mrin;
}

std::vector<std::string> SampleTruth::Note_Pad(uint16_t rin) {
  Take_Lines();
  Print_Note_Pad(db_, rin);
  return Take_Lines();
}

std::vector<std::string> SampleTruth::Find(const std::string& text) {
  Take_Lines();
  Find_In_Notes(db_, text);
  return Take_Lines();
}

std::vector<std::string> SampleTruth::Children(uint16_t mrin) {
  Take_Lines();
  List_Children(db_, mrin);
  return Take_Lines();
}

std::string SampleTruth::Rin_Export(char d) {
  std::string out = " \n \n";
  out += std::string("RIN") + d + "Name" + d + "Parent's MRIN" + d + "Birth" + d + "Birth Place" +
         d + "Death" + d + "Death Place" + d + "Sex" + d + "Age@Death\n";
  for (uint32_t r = 1; r <= db_.RIN_Count; ++r) {
    RinView v = Rin(static_cast<uint16_t>(r));
    float death = Date_To_Years(v.Death_Date), birth = Date_To_Years(v.Birth_Date);
    float age = death > 0 && birth > 0 ? death - birth : 0;
    out += std::to_string(r) + d + v.Full_Name + d + std::to_string(v.Parent_MRIN) + d +
           v.Birth_Date + d + v.Birth_Place + d + v.Death_Date + d + v.Death_Place + d +
           v.Sex_Text + d + Two_Places(age) + "\n";
  }
  return out;
}

std::string SampleTruth::Mrin_Export(char d) {
  std::string out = " \n \n";
  out += std::string("MRIN") + d + "Groom" + d + "Bride" + d + "gRIN" + d + "bRIN" + d + "Date" +
         d + "Place" + d + "Groom_Age" + d + "Bride_Age\n";
  for (uint32_t m = 1; m <= db_.MRIN_Count; ++m) {
    MrinView v = Mrin(static_cast<uint16_t>(m));
    RinView groom = Rin(v.Husband_RIN);
    RinView bride = Rin(v.Wife_RIN);
    float groom_birth = Date_To_Years(groom.Birth_Date);
    float bride_birth = Date_To_Years(bride.Birth_Date);
    float married = Date_To_Years(v.Marriage_Date);
    float groom_age = 0, bride_age = 0;
    if (married >= 1) {
      if (groom_birth > 0) groom_age = married - groom_birth;
      if (bride_birth > 0) bride_age = married - bride_birth;
    }
    out += std::to_string(m) + d + groom.Full_Name + d + bride.Full_Name + d +
           std::to_string(v.Husband_RIN) + d + std::to_string(v.Wife_RIN) + d + v.Marriage_Date +
           d + v.Marriage_Place + d + Two_Places(groom_age) + d + Two_Places(bride_age) + "\n";
  }
  return out;
}

}  // namespace wirlo

#include "gedcom/gedcom_writer.h"

#include <cstdio>
#include <vector>

#include "gedcom/gedcom_date.h"
#include "gedcom/gedcom_text.h"

namespace wirlo {

namespace {

// One line; value in UTF-8, already escaped. An empty value leaves no
// trailing blank.
void Line(std::string& out, int level, const char* tag, const std::string& value = "") {
  out += std::to_string(level);
  out += ' ';
  out += tag;
  if (!value.empty()) {
    out += ' ';
    out += value;
  }
  out += '\n';
}

// A value of code page 437 text.
std::string Text(const std::string& cp437) { return Gedcom_Escape(Cp437_To_Utf8(cp437)); }

std::string Xref(char kind, uint16_t number) {
  return "@" + std::string(1, kind) + std::to_string(number) + "@";
}

// The picture of a record: "M" and the record's own name.
std::string Photo_Xref(char kind, uint16_t number) {
  return "@M" + std::string(1, kind) + std::to_string(number) + "@";
}

void Event(std::string& out, const char* tag, const GedcomEvent& event) {
  std::string date = Gedcom_Date(event.Date.Fields, event.Date.Text);
  if (date.empty() && event.Place.empty()) return;
  Line(out, 1, tag);
  if (!date.empty()) Line(out, 2, "DATE", date);
  if (!event.Place.empty()) Line(out, 2, "PLAC", Text(event.Place));
}

// The note pad as one NOTE: a CONT per further line, a CONC per cut of a
// long line. Blanks at the end of a line are dropped (readers would), so a
// line of blanks is an empty line; empty lines at the end (the pad ends
// with one) are left out, and so is a note with no text.
void Note(std::string& out, const std::vector<std::string>& lines) {
  std::vector<std::string> values;
  for (const std::string& line : lines) {
    std::string value = Cp437_To_Utf8(line);
    value.erase(value.find_last_not_of(' ') + 1);
    values.push_back(std::move(value));
  }
  while (!values.empty() && values.back().empty()) values.pop_back();
  for (size_t i = 0; i < values.size(); ++i) {
    std::vector<std::string> pieces = Split_Value(values[i]);
    Line(out, i == 0 ? 1 : 2, i == 0 ? "NOTE" : "CONT", Gedcom_Escape(pieces[0]));
    for (size_t p = 1; p < pieces.size(); ++p) Line(out, 2, "CONC", Gedcom_Escape(pieces[p]));
  }
}

}  // namespace

std::string Gedcom_Header(const LocalTime& when) {
  static const char* const months[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  int month = when.Month >= 1 && when.Month <= 12 ? when.Month : 1;
  char date[32], time[16];
  std::snprintf(date, sizeof date, "%d %s %d", when.Day, months[month - 1], when.Year);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", when.Hour, when.Minute, when.Second);
  std::string out;
  Line(out, 0, "HEAD");
  Line(out, 1, "SOUR", "WIRLO");
  Line(out, 2, "VERS", Gedcom_Tool_Version);
  Line(out, 2, "NAME", "Wirlo");
  Line(out, 1, "DATE", date);
  Line(out, 2, "TIME", time);
  Line(out, 1, "SUBM", "@U1@");
  Line(out, 1, "GEDC");
  Line(out, 2, "VERS", "5.5.1");
  Line(out, 2, "FORM", "LINEAGE-LINKED");
  Line(out, 1, "CHAR", "UTF-8");
  out += "0 @U1@ SUBM\n";
  Line(out, 1, "NAME", "Unknown");
  return out;
}

std::string Gedcom_Person(const GedcomPerson& person) {
  std::string out = "0 " + Xref('I', person.RIN) + " INDI\n";
  std::string given;
  for (const std::string& piece : person.Given) {
    if (!given.empty()) given += ' ';
    given += piece;
  }
  if (!given.empty() || !person.Surname.empty() || !person.Title.empty()) {
    std::string name = given;
    if (!name.empty()) name += ' ';
    name += "/" + person.Surname + "/";
    if (!person.Title.empty()) name += " " + person.Title;
    Line(out, 1, "NAME", Text(name));
    if (!given.empty()) Line(out, 2, "GIVN", Text(given));
    if (!person.Surname.empty()) Line(out, 2, "SURN", Text(person.Surname));
    if (!person.Title.empty()) Line(out, 2, "NSFX", Text(person.Title));
  }
  Line(out, 1, "SEX", std::string(1, person.Sex == 'M' || person.Sex == 'F' ? person.Sex : 'U'));
  Event(out, "BIRT", person.Birth);
  Event(out, "DEAT", person.Death);
  if (person.Parent_MRIN != 0) Line(out, 1, "FAMC", Xref('F', person.Parent_MRIN));
  for (uint16_t mrin : person.Spouse_MRINs) Line(out, 1, "FAMS", Xref('F', mrin));
  Note(out, person.Note_Lines);
  if (person.Has_Photo) Line(out, 1, "OBJE", Photo_Xref('I', person.RIN));
  return out;
}

std::string Gedcom_Family(const GedcomFamily& family) {
  std::string out = "0 " + Xref('F', family.MRIN) + " FAM\n";
  if (family.Husband_RIN != 0) Line(out, 1, "HUSB", Xref('I', family.Husband_RIN));
  if (family.Wife_RIN != 0) Line(out, 1, "WIFE", Xref('I', family.Wife_RIN));
  for (uint16_t rin : family.Child_RINs) Line(out, 1, "CHIL", Xref('I', rin));
  Event(out, "MARR", family.Marriage);
  // PAF keeps no date or place of a divorce; the grammar allows DIV no "Y".
  if (family.Divorced) Line(out, 1, "DIV");
  if (family.Has_Photo) Line(out, 1, "OBJE", Photo_Xref('F', family.MRIN));
  return out;
}

std::string Gedcom_Photo(char kind, uint16_t number, const GedcomPhoto& photo) {
  std::string out = "0 " + Photo_Xref(kind, number) + " OBJE\n";
  Line(out, 1, "FILE", Gedcom_Escape(photo.File));
  Line(out, 2, "FORM", photo.Form == PhotoForm::Bmp ? "bmp" : "gif");
  // A title too long for its line (two long names) keeps its start.
  if (!photo.Title.empty())
    Line(out, 2, "TITL", Gedcom_Escape(Split_Value(Cp437_To_Utf8(photo.Title))[0]));
  return out;
}

}  // namespace wirlo

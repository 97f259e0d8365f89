/*
 * Runs the export menu: it reads an answer, runs the export of that name and asks again until the
 * answer is "x". Both exports print two blank lines, a header and then one line for each record
 * number from 1 to the count, deleted records included. Resolving a record refills the database's
 * shared view, so a line is built from it before the next record is resolved.
 */
#include "reports/export_menu.h"

#include <string>

#include "console/frames.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/paf_date.h"
#include "reports/report_text.h"

namespace wirlo {

namespace {

constexpr const char* Export_Prompt = "Enter RIN, MRIN, or X (exit): ";

struct ExportAnswer {
  const char* Word;
  void (*Run)(RunContext& app);  // null: leave the menu
};

// The words are in lower case because the typed answer reaches Command_Text that way, and the
// whole text must match: "rin " with a blank does not.
const ExportAnswer Export_Answers[] = {
    {"x", nullptr},
    {"mrin", Export_MRINs},
    {"rin", Export_RINs},
};

// The byte between fields: the ninth setting's low byte (so a short
// settings file's -1 gives 0xFF), a comma where no settings file was read.
int Delimiter(const RunContext& app) {
  int value = app.settings.Export_Delimiter();
  return value == 0 ? ',' : static_cast<unsigned char>(value);
}

// A year difference of two dates, 0 unless both give a year.
float Years_Between(float from, float to) { return from > 0 && to > 0 ? to - from : 0; }

}  // namespace

void Run_Export_Menu(RunContext& app) {
  // Written into the settings themselves, so the comma stays after the menu is left. Delimiter has
  // its own fallback for an export called without the menu.
  if (app.settings.Values[8] == 0) app.settings.Values[8] = ',';
  for (;;) {
    Read_Menu_Answer(app, Export_Prompt);
    const ExportAnswer* chosen = nullptr;
    for (const ExportAnswer& answer : Export_Answers)
      if (app.Command_Text == answer.Word) chosen = &answer;
    if (!chosen) {
      Show_Message(app.console, "Invalid option: " + app.Command_Text);
      continue;
    }
    if (!chosen->Run) return;
    chosen->Run(app);
    Show_Error(app.console, "Done!");
    Clear_Report_Area(app.report);
  }
}

void Export_MRINs(RunContext& app) {
  PafDatabase& db = app.db;
  int d = Delimiter(app);
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  // Eight delimiters part nine columns. A new column needs its %c, one more argument here and its
  // field at the same place in the lines below.
  Print_Text(app, "MRIN%cGroom%cBride%cgRIN%cbRIN%cDate%cPlace%cGroom_Age%cBride_Age", d, d, d, d,
             d, d, d, d);
  uint32_t count = db.MRIN_Count;
  // One set of buffers for every line.
  const char delimiter = static_cast<char>(d);
  // This view points at the local byte, which has to outlive the loop.
  const std::string_view next(&delimiter, 1);
  ReportLine line;
  RinView groom, bride;
  // The counter is wider than the 16-bit record number, so the loop still ends at a count of
  // 65535.
  for (uint32_t m = 1; m <= count; ++m) {
    Resolve_MRIN_Name(db, static_cast<uint16_t>(m));
    Show_Record_Progress(app, m, count);
    uint16_t groom_rin = db.Mrin.Husband_RIN, bride_rin = db.Mrin.Wife_RIN;
    // Each spouse once more, for the birth year, into views of the export's own.
    Resolve_RIN_Into(db, groom_rin, groom);
    Resolve_RIN_Into(db, bride_rin, bride);
    float groom_born = Date_To_Years(groom.Birth_Date);
    float bride_born = Date_To_Years(bride.Birth_Date);
    float married = Date_To_Years(db.Mrin.Marriage_Date);
    float groom_age = 0, bride_age = 0;
    // A marriage without a year gives no ages at all.
    if (married >= 1) {
      groom_age = Years_Between(groom_born, married);
      bride_age = Years_Between(bride_born, married);
    }
    // "%u%c%s%c%s%c%u%c%u%c%s%c%s%c%.2f%c%.2f"
    line.Start().Number(m).Text(next).Text(groom.Full_Name).Text(next);
    line.Text(bride.Full_Name).Text(next);
    line.Number(groom_rin).Text(next).Number(bride_rin).Text(next);
    line.Text(db.Mrin.Marriage_Date).Text(next).Text(db.Mrin.Marriage_Place).Text(next);
    line.Age(groom_age).Text(next).Age(bride_age);
    Print_Line(app.report, line.Line());
  }
}

void Export_RINs(RunContext& app) {
  PafDatabase& db = app.db;
  int d = Delimiter(app);
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print_Text(app,
             "RIN%cName%cParent's MRIN%cBirth%cBirth Place%cDeath%cDeath Place%cSex%cAge@Death", d,
             d, d, d, d, d, d, d);
  uint32_t count = db.RIN_Count;
  const char delimiter = static_cast<char>(d);
  const std::string_view next(&delimiter, 1);
  ReportLine line;
  for (uint32_t r = 1; r <= count; ++r) {
    Resolve_RIN_Name(db, static_cast<uint16_t>(r));
    Show_Record_Progress(app, r, count);
    // A reference, not a copy: it shows record r until the next resolve.
    const RinView& rin = db.Rin;
    float died = Date_To_Years(rin.Death_Date), born = Date_To_Years(rin.Birth_Date);
    // The difference keeps its sign: a birth on Nov 5, 1852 with a death in 1840 is written as
    // -12.31.
    float age = Years_Between(born, died);
    // "%u%c%s%c%u%c%s%c%s%c%s%c%s%c%s%c%.2f"
    line.Start().Number(r).Text(next).Text(rin.Full_Name).Text(next);
    line.Number(rin.Parent_MRIN).Text(next).Text(rin.Birth_Date).Text(next);
    line.Text(rin.Birth_Place).Text(next).Text(rin.Death_Date).Text(next);
    line.Text(rin.Death_Place).Text(next).Text(rin.Sex_Text).Text(next).Age(age);
    Print_Line(app.report, line.Line());
  }
}

}  // namespace wirlo

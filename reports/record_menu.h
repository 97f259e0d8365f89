// The RIN and MRIN menus have one shape: the same reading of the answer, the
// same listing and the same filter report, driven by a table of what differs
// between individuals and marriages.
#ifndef WIRLO_REPORTS_RECORD_MENU_H_
#define WIRLO_REPORTS_RECORD_MENU_H_

#include <cstdint>
#include <string>

#include "paf/record_kind.h"
#include "platform/status.h"
#include "reports/report_text.h"
#include "reports/run_context.h"

namespace wirlo {

struct RecordMenu {
  RecordKind Kind;
  const char* Word;           // "RIN" or "MRIN", as the texts name the records
  const char* Prompt;         // the sub-prompt
  const char* Bad_Answer;     // shown before an answer that is neither a number nor a word
  const char* Listing_Start;  // the listing's log-only frame
  const char* Listing_End;
  uint16_t PafDatabase::*Count;                    // RIN_Count or MRIN_Count
  Status (*Resolve)(PafDatabase& db, uint16_t n);  // into the current view
  // Prints the listing's lines of record n, just resolved.
  void (*Print_Listing_Lines)(RunContext& app, uint32_t n, ReportLine& line);
  // The field of the current view that a filter kind ("Name", "Date",
  // "Place") tests.
  const std::string& (*Filtered_Field)(const PafDatabase& db, const std::string& kind);
  // Prints the filter report's lines of record n, just resolved.
  void (*Print_Filter_Lines)(RunContext& app, uint32_t n, ReportLine& line);
  int Blanks_After_Filter;  // log-only blank lines after the filter report's end
  void (*Show_Summary)(RunContext& app, uint16_t n);
};

extern const RecordMenu Rin_Menu;
extern const RecordMenu Mrin_Menu;

// The sub-prompt loop, until the user answers x.
void Run_Record_Menu(RunContext& app, const RecordMenu& menu);
// Every record with its listing lines, then the total and the run time.
void List_All_Records(RunContext& app, const RecordMenu& menu);
// Asks for the filter text and lists the records whose field contains it.
void Run_Record_Filter(RunContext& app, const RecordMenu& menu, const std::string& kind);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_RECORD_MENU_H_

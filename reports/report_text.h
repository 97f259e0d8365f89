// The mechanics the report menus share: reading a sub-prompt answer, the
// printf-style building of report lines into strings of any length, the
// whole-second run-time clock and the filter kinds.
#ifndef WIRLO_REPORTS_REPORT_TEXT_H_
#define WIRLO_REPORTS_REPORT_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/run_context.h"

namespace wirlo {

// Code page 437 bytes the reports print.
constexpr const char* Middle_Dot = "\xFA";  // opens each line of a filter report
constexpr const char* Log_Blank = "~o~ ";   // a blank line in the log only

// printf into a string as long as the result needs; %s takes a C string.
std::string Format_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A report line appended piece by piece into one buffer that is kept from
// line to line: the listings and exports print a line or two per record,
// and a formatted print of each costs more than the record's lookup.
class ReportLine {
 public:
  ReportLine() { text_.reserve(256); }
  ReportLine& Start() {
    text_.clear();
    return *this;
  }
  ReportLine& Text(std::string_view text) {
    text_ += text;
    return *this;
  }
  ReportLine& Number(unsigned n);  // as "%u" prints it
  ReportLine& Age(float years);    // as "%.2f" prints it
  const std::string& Line() const { return text_; }

 private:
  std::string text_;
};

// Print_Line of a formatted line.
void Print_Text(RunContext& app, const char* format, ...) __attribute__((format(printf, 2, 3)));
inline void Print(RunContext& app, std::string_view line) { Print_Line(app.report, line); }

// Print_Line of the text's underline (a blank and dashes as long as it).
void Print_Underline(RunContext& app, std::string_view text);

// The title bar, the prompt at row 4, column 2, and one line of up to 80
// characters read into app.Command_Text, lower-cased. Keys typed ahead are
// dropped first.
void Read_Menu_Answer(RunContext& app, std::string_view prompt);

// Whole seconds since the program started; run times are differences of two.
long Elapsed_Seconds(RunContext& app);

// Show_Progress for record n (1-based) of a scan of count records.
void Show_Record_Progress(RunContext& app, uint32_t n, uint32_t count);

// "Name", "Date" or "Place" for the answers "namef", "datef" and "placef";
// null for any other answer.
const char* Filter_Kind_Of(const std::string& answer);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_REPORT_TEXT_H_

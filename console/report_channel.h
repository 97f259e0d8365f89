// Print_Line, the one way report text reaches the screen and the log: the
// routing prefix, the report area of rows 4-24 with its page pause, and the
// log file.
#ifndef WIRLO_CONSOLE_REPORT_CHANNEL_H_
#define WIRLO_CONSOLE_REPORT_CHANNEL_H_

#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace wirlo {

// How the log's lines are written: code page 437 bytes as the DOS program
// wrote them, or converted to UTF-8.
enum class LogEncoding { Cp437, Utf8 };

struct ReportChannel {
  explicit ReportChannel(Console& console) : console(console) {}

  Console& console;
  int16_t Report_Line_Count = 0;
  bool Wait_Mode = false;
  bool Log_Mode = false;
  bool Log_Opened = false;
  // Open from a successful LOG until shutdown, or until a write fails.
  std::unique_ptr<TextFile> Log_File;
  std::string Log_Name;
  LogEncoding Log_Encoding = LogEncoding::Cp437;  // every line, the header too
  std::string Underline_Text;
  // Set when a log write failed, was reported and the log closed; cleared
  // when a log is opened.
  bool Log_Failed = false;
};

// Routes the line by its prefix ("~o~" log only, "~s~" screen only, none to
// both). Always returns 0.
int Print_Line(ReportChannel& report, std::string_view line);
int Clear_Report_Area(ReportChannel& report);
// Returns the number of dashes (the text's length - 1).
int Build_Underline(ReportChannel& report, std::string_view text);

// Creates the log file, writes its two header lines and sets Log_Opened and
// Log_Name. The name is text as typed, in code page 437, and stays so in the
// header and the messages; the file system gets path, by default the name
// as UTF-8. Returns false (and leaves the log closed) when the file cannot
// be created. A header that cannot be written is reported as any failed
// write (Log_Failed).
bool Open_Log(ReportChannel& report, FileSystem& files, Clock& clock, const std::string& name,
              const std::string& path = "");
// Writes out buffered log lines (before every key wait, and at shutdown).
// The first failed write (the file ends on its last whole line) shows
// "Error writing: " with the name once, over the screen as it stands,
// which comes back after the key; logging stops as after NOLOG and the log
// is closed, so that the next LOG asks for a name. Lines that fill the
// buffer during a report are written, and may fail, the same way.
void Flush_Log(ReportChannel& report);
void Close_Log(ReportChannel& report);

}  // namespace wirlo

#endif  // WIRLO_CONSOLE_REPORT_CHANNEL_H_

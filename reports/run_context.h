// The whole state of one run: the platform services, the console with its
// report channel and gauge, the database views and the settings. The shell
// builds one and reads the settings into it; the reports work on it. A test
// builds a fresh one over fake services.
#ifndef WIRLO_REPORTS_RUN_CONTEXT_H_
#define WIRLO_REPORTS_RUN_CONTEXT_H_

#include <string>

#include "console/console.h"
#include "console/progress_gauge.h"
#include "console/report_channel.h"
#include "paf/paf_database.h"
#include "platform/platform.h"
#include "version.h"

namespace wirlo {

// The banner line of the title bars, naming the release.
constexpr const char* Banner_Text =
    "Wirlo " WIRLO_RELEASE " - Reports for PAF 2 Genealogy Databases";

// The nine one-character settings of the file beside the program, or of the
// user's own settings file when none lies beside it, and the options on its
// later lines.
struct Settings {
  // Character codes 0-255 in file order, -1 past the end of the file, all 0
  // when no settings file was read.
  int Values[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  LogEncoding Log_Encoding = LogEncoding::Cp437;  // the log-encoding option

  int Wait_At_Start() const { return Values[0]; }
  int List_Family() const { return Values[2]; }
  int Skip_Notes_Question() const { return Values[3]; }
  int Skip_Photo_Question() const { return Values[4]; }
  int Skip_Welcome() const { return Values[6]; }
  int Skip_Instructions() const { return Values[7]; }
  int Export_Delimiter() const { return Values[8]; }
};

// True when the setting, with A-Z folded to lower case, is the letter.
bool Setting_Is(int value, char lower_letter);

// Serves the readers' failures, lines and gauge with the console.
class ConsolePafHost : public PafHost {
 public:
  ConsolePafHost(Console& console, ReportChannel& report, ProgressGauge& gauge)
      : console_(console), report_(report), gauge_(gauge) {}
  void Show_Error(std::string_view text) override;
  void Print_Line(std::string_view line) override;
  void Show_Progress(uint32_t index, uint32_t last) override;

 private:
  Console& console_;
  ReportChannel& report_;
  ProgressGauge& gauge_;
};

struct RunContext {
  // Wires the database to the platform's files and memory and to the console
  // host, and flushes the log before every key wait.
  RunContext(const Platform& platform, ScreenGrid& grid);
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  Platform platform;
  Console console;
  ReportChannel report;
  ProgressGauge gauge;
  ConsolePafHost host;
  PafDatabase db;
  Settings settings;
  std::string Command_Text;  // the line last typed at a prompt, lower-cased
  // The user's home folder, for a log name typed as "~/..."; "" leaves such
  // a name as typed.
  std::string Home_Folder;
};

}  // namespace wirlo

#endif  // WIRLO_REPORTS_RUN_CONTEXT_H_

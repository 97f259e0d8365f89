// The whole state of one run: the platform services, the console with its
// report channel and gauge, the database views and the settings. A test
// builds a fresh one over fake services.
#ifndef WIRLO_SHELL_WIRLO_H_
#define WIRLO_SHELL_WIRLO_H_

#include <string>

#include "console/console.h"
#include "console/progress_gauge.h"
#include "console/report_channel.h"
#include "paf/paf_database.h"
#include "platform/platform.h"
#include "shell/settings.h"
#include "version.h"

namespace wirlo {

// The banner line of the title bars, naming the release.
constexpr const char* Banner_Text =
    "Wirlo " WIRLO_RELEASE " - Reports for PAF 2 Genealogy Databases";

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

struct Wirlo {
  // Wires the database to the platform's files and memory and to the console
  // host, and flushes the log before every key wait.
  Wirlo(const Platform& platform, ScreenGrid& grid);
  Wirlo(const Wirlo&) = delete;
  Wirlo& operator=(const Wirlo&) = delete;

  Platform platform;
  Console console;
  ReportChannel report;
  ProgressGauge gauge;
  ConsolePafHost host;
  PafDatabase db;
  Settings settings;
  std::string Command_Text;  // the line last typed at a prompt, lower-cased
};

// Start-up, the command loop and shutdown. The settings come from beside
// program_path, else from user_settings_file (see Read_Settings). Returns the
// exit status: 0 after X or at the end of input, 128 + signal after a stop
// signal (main re-raises it).
int Run_Wirlo(Wirlo& app, const std::string& program_path,
              const std::string& user_settings_file = "");

}  // namespace wirlo

#endif  // WIRLO_SHELL_WIRLO_H_

// One run of the program: start-up, the command loop and shutdown.
#ifndef WIRLO_SHELL_WIRLO_H_
#define WIRLO_SHELL_WIRLO_H_

#include <optional>
#include <string>

#include "reports/run_context.h"

namespace wirlo {

// Start-up, the command loop and shutdown. The settings come from beside
// program_path, else from user_settings_file (see Read_Settings); a
// log_encoding given wins over theirs. Returns the exit status: 0 after X or
// at the end of input, 128 + signal after a stop signal (main re-raises it).
int Run_Wirlo(RunContext& app, const std::string& program_path,
              const std::string& user_settings_file = "",
              std::optional<LogEncoding> log_encoding = std::nullopt);

}  // namespace wirlo

#endif  // WIRLO_SHELL_WIRLO_H_

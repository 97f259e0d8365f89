// The main prompt: one command line per pass, looked up in the command
// table, until X.
#ifndef WIRLO_SHELL_COMMAND_LOOP_H_
#define WIRLO_SHELL_COMMAND_LOOP_H_

#include <string>

#include "reports/run_context.h"

namespace wirlo {

// Returns when the user types X. Throws StopRequest from the key waits.
void Run_Command_Loop(RunContext& app);

// The main prompt for the current switches, e.g. "Enter RIN, MRIN, NOTE,
// H (help), LOG, WAIT, or X (exit): ".
std::string Main_Prompt(const ReportChannel& report);

}  // namespace wirlo

#endif  // WIRLO_SHELL_COMMAND_LOOP_H_

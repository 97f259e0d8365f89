// The EXPORT menu: one delimited line per individual or per marriage,
// through the report channel into the log.
#ifndef WIRLO_REPORTS_EXPORT_MENU_H_
#define WIRLO_REPORTS_EXPORT_MENU_H_

#include "reports/run_context.h"

namespace wirlo {

void Run_Export_Menu(RunContext& app);
void Export_RINs(RunContext& app);
void Export_MRINs(RunContext& app);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_EXPORT_MENU_H_

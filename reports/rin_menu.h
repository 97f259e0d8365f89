// The RIN menu: individual summaries, the listing of all individuals and the
// name, date and place filter reports.
#ifndef WIRLO_REPORTS_RIN_MENU_H_
#define WIRLO_REPORTS_RIN_MENU_H_

#include <cstdint>
#include <string>

#include "reports/run_context.h"

namespace wirlo {

void Run_RIN_Menu(RunContext& app);
void List_All_RINs(RunContext& app);
// kind is "Name", "Date" or "Place".
void Run_RIN_Filter(RunContext& app, const std::string& kind);
void Show_RIN_Summary(RunContext& app, uint16_t rin);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_RIN_MENU_H_

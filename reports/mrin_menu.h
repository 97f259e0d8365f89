// The MRIN menu: marriage summaries, the listing of all marriages and the
// couple, date and place filter reports.
#ifndef WIRLO_REPORTS_MRIN_MENU_H_
#define WIRLO_REPORTS_MRIN_MENU_H_

#include <cstdint>
#include <string>

#include "reports/run_context.h"

namespace wirlo {

void Run_MRIN_Menu(RunContext& app);
void List_All_MRINs(RunContext& app);
// kind is "Name", "Date" or "Place".
void Run_MRIN_Filter(RunContext& app, const std::string& kind);
void Show_MRIN_Summary(RunContext& app, uint16_t mrin);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_MRIN_MENU_H_

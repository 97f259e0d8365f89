// The RIN menu: individual summaries, the listing of all individuals and the
// name, date and place filter reports.
#ifndef WIRLO_REPORTS_RIN_MENU_H_
#define WIRLO_REPORTS_RIN_MENU_H_

#include <cstdint>
#include <string>

#include "shell/wirlo.h"

namespace wirlo {

void Run_RIN_Menu(Wirlo& app);
void List_All_RINs(Wirlo& app);
// kind is "Name", "Date" or "Place".
void Run_RIN_Filter(Wirlo& app, const std::string& kind);
void Show_RIN_Summary(Wirlo& app, uint16_t rin);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_RIN_MENU_H_

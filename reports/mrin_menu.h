// The MRIN menu: marriage summaries, the listing of all marriages and the
// couple, date and place filter reports.
#ifndef WIRLO_REPORTS_MRIN_MENU_H_
#define WIRLO_REPORTS_MRIN_MENU_H_

#include <cstdint>
#include <string>

#include "shell/wirlo.h"

namespace wirlo {

void Run_MRIN_Menu(Wirlo& app);
void List_All_MRINs(Wirlo& app);
// kind is "Name", "Date" or "Place".
void Run_MRIN_Filter(Wirlo& app, const std::string& kind);
void Show_MRIN_Summary(Wirlo& app, uint16_t mrin);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_MRIN_MENU_H_

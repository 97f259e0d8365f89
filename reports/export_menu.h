// The EXPORT menu: one delimited line per individual or per marriage,
// through the report channel into the log.
#ifndef WIRLO_REPORTS_EXPORT_MENU_H_
#define WIRLO_REPORTS_EXPORT_MENU_H_

#include "shell/wirlo.h"

namespace wirlo {

void Run_Export_Menu(Wirlo& app);
void Export_RINs(Wirlo& app);
void Export_MRINs(Wirlo& app);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_EXPORT_MENU_H_

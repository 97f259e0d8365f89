// The NOTE menu: one note pad, all note pads, and the search of all notes.
#ifndef WIRLO_REPORTS_NOTE_MENU_H_
#define WIRLO_REPORTS_NOTE_MENU_H_

#include <cstdint>

#include "reports/run_context.h"

namespace wirlo {

void Run_Note_Menu(RunContext& app);
void List_All_Note_Pads(RunContext& app);
void Run_Note_Find(RunContext& app);
void Show_One_Note_Pad(RunContext& app, uint16_t rin);

}  // namespace wirlo

#endif  // WIRLO_REPORTS_NOTE_MENU_H_

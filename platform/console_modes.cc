/*
 * Works out the console modes to run with from those found, and keeps the found ones to put back.
 * Enter reads both modes before it changes either, and Restore writes back only those that were
 * read.
 */
#include "platform/console_modes.h"

namespace wirlo {

uint32_t Wirlo_Input_Mode(uint32_t found, bool keyboard_signals) {
  uint32_t mode = found & ~(Enable_Line_Input | Enable_Echo_Input | Enable_Mouse_Input |
                            Enable_Virtual_Terminal_Input | Enable_Processed_Input);
  // Processed input was cleared above, so keyboard_signals alone decides it, whatever the console
  // had.
  return mode | Enable_Window_Input | (keyboard_signals ? Enable_Processed_Input : 0);
}

uint32_t Wirlo_Output_Mode(uint32_t found) {
  return found | Enable_Processed_Output | Enable_Virtual_Terminal_Processing;
}

bool ConsoleModeKeeper::Enter(ConsoleModeApi& console, bool keyboard_signals) {
  if (entered_) return true;
  have_input_ = console.Get_Input_Mode(input_mode_);
  have_output_ = console.Get_Output_Mode(output_mode_);
  if (have_output_ && !console.Set_Output_Mode(Wirlo_Output_Mode(output_mode_))) {
    // Input is set only after output succeeds, so nothing has changed yet.
    have_input_ = have_output_ = false;
    return false;
  }
  entered_ = true;
  if (have_input_) console.Set_Input_Mode(Wirlo_Input_Mode(input_mode_, keyboard_signals));
  return true;
}

void ConsoleModeKeeper::Restore(ConsoleModeApi& console) {
  if (!entered_) return;
  entered_ = false;
  if (have_input_) console.Set_Input_Mode(input_mode_);
  if (have_output_) console.Set_Output_Mode(output_mode_);
}

}  // namespace wirlo

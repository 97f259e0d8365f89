#include "platform/console_modes.h"

namespace wirlo {

uint32_t Wirlo_Input_Mode(uint32_t found) {
  uint32_t mode = found & ~(Enable_Line_Input | Enable_Echo_Input | Enable_Mouse_Input |
                            Enable_Virtual_Terminal_Input);
  return mode | Enable_Processed_Input | Enable_Window_Input;
}

uint32_t Wirlo_Output_Mode(uint32_t found) {
  return found | Enable_Processed_Output | Enable_Virtual_Terminal_Processing;
}

bool ConsoleModeKeeper::Enter(ConsoleModeApi& console) {
  if (entered_) return true;
  have_input_ = console.Get_Input_Mode(input_mode_);
  have_output_ = console.Get_Output_Mode(output_mode_);
  if (have_output_ && !console.Set_Output_Mode(Wirlo_Output_Mode(output_mode_))) {
    have_input_ = have_output_ = false;
    return false;
  }
  entered_ = true;
  if (have_input_) console.Set_Input_Mode(Wirlo_Input_Mode(input_mode_));
  // The code pages belong to the console, whichever handle is one.
  if (have_input_ || have_output_) {
    input_code_page_ = console.Get_Input_Code_Page();
    output_code_page_ = console.Get_Output_Code_Page();
    console.Set_Output_Code_Page(Code_Page_Utf8);
    console.Set_Input_Code_Page(Code_Page_Utf8);
  }
  return true;
}

void ConsoleModeKeeper::Restore(ConsoleModeApi& console) {
  if (!entered_) return;
  entered_ = false;
  if (have_input_) console.Set_Input_Mode(input_mode_);
  if (have_output_) console.Set_Output_Mode(output_mode_);
  if (input_code_page_ != 0) console.Set_Input_Code_Page(input_code_page_);
  if (output_code_page_ != 0) console.Set_Output_Code_Page(output_code_page_);
}

}  // namespace wirlo

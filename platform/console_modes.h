// The console's modes: read when Wirlo takes the console, set for the screen
// and keys, and put back exactly as found on every way out. The code pages
// are the whole console's and stay as the user has them: text goes to the
// console as UTF-16 and keys come from it as UTF-16. Plain code over the
// ConsoleModeApi seam, so both builds test it over a fake; the Windows build
// passes the real console.
#ifndef WIRLO_PLATFORM_CONSOLE_MODES_H_
#define WIRLO_PLATFORM_CONSOLE_MODES_H_

#include <cstdint>

namespace wirlo {

// The mode flags of GetConsoleMode and SetConsoleMode that matter here.
constexpr uint32_t Enable_Processed_Input = 0x0001;
constexpr uint32_t Enable_Line_Input = 0x0002;
constexpr uint32_t Enable_Echo_Input = 0x0004;
constexpr uint32_t Enable_Window_Input = 0x0008;
constexpr uint32_t Enable_Mouse_Input = 0x0010;
constexpr uint32_t Enable_Virtual_Terminal_Input = 0x0200;
constexpr uint32_t Enable_Processed_Output = 0x0001;
constexpr uint32_t Enable_Virtual_Terminal_Processing = 0x0004;

class ConsoleModeApi {
 public:
  virtual ~ConsoleModeApi() = default;
  // Each returns false when it fails (the handle is no console).
  virtual bool Get_Input_Mode(uint32_t& mode) = 0;
  virtual bool Set_Input_Mode(uint32_t mode) = 0;
  virtual bool Get_Output_Mode(uint32_t& mode) = 0;
  virtual bool Set_Output_Mode(uint32_t mode) = 0;
};

// The input mode for reading single key events and resizes: no line
// editing, no echo, no mouse, no escape sequences for keys. With keyboard
// signals Ctrl-C is a stop event; without, it is a key as any other (the
// photo viewer's wait ends on it).
uint32_t Wirlo_Input_Mode(uint32_t found, bool keyboard_signals = true);
// The output mode for the renderer's escape sequences.
uint32_t Wirlo_Output_Mode(uint32_t found);

class ConsoleModeKeeper {
 public:
  // Reads the modes, then sets Wirlo's (Wirlo_Input_Mode with
  // keyboard_signals). Returns false when the output is a console that
  // cannot take escape sequences (the legacy console, or one older than
  // Windows 10); its modes are then left as found. Handles that are no
  // console are left alone. Safe to call again only after Restore.
  bool Enter(ConsoleModeApi& console, bool keyboard_signals = true);
  // Puts back what Enter found; does nothing when nothing was changed.
  void Restore(ConsoleModeApi& console);

  bool Input_Is_Console() const { return have_input_; }
  bool Output_Is_Console() const { return have_output_; }

 private:
  bool entered_ = false;
  bool have_input_ = false, have_output_ = false;
  uint32_t input_mode_ = 0, output_mode_ = 0;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_CONSOLE_MODES_H_

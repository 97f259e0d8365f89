// The Windows console as screen and keyboard: the grid rendered as escape
// sequences in virtual-terminal mode (the renderer of the Linux build),
// keys from ReadConsoleInputW, stop events from SetConsoleCtrlHandler. It
// gives the console back in one routine (Restore) that every way out calls.
// Standard input may be a pipe or file of scripted keys and standard output
// a file: then keys are read as bytes in order, as on Linux, and frames are
// still written.
#ifndef WIRLO_PLATFORM_WINDOWS_CONSOLE_H_
#define WIRLO_PLATFORM_WINDOWS_CONSOLE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/console_keys.h"
#include "platform/console_modes.h"
#include "platform/display.h"
#include "platform/frame_pacer.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/renderer.h"
#include "platform/screen_grid.h"

namespace wirlo {

class WindowsConsole : public KeySource, public Display {
 public:
  // How long a lone ESC from a pipe waits for the rest of an escape sequence.
  static constexpr int Escape_Timeout_Ms = 100;

  // There is one console per process: the stop-event handler acts on it.
  WindowsConsole();
  ~WindowsConsole() override;  // restores
  WindowsConsole(const WindowsConsole&) = delete;
  WindowsConsole& operator=(const WindowsConsole&) = delete;

  // Key-event mode, virtual-terminal output in UTF-8, the alternate screen
  // and the stop-event handler. Returns false when the output is a console
  // that cannot take escape sequences (nothing is changed then).
  bool Start();
  // Default colours, cursor shown, main screen back, modes and code pages as
  // found. Safe to call more than once; a crash does the same. Lets a
  // closing console end the process.
  void Restore();

  // The stop event as its Linux signal: Ctrl-C and Ctrl-Break SIGINT (2),
  // log-off and shutdown SIGTERM (15), the console closed SIGHUP (1); or 0.
  int Stop_Signal() const override;

  // Hands the console to a child program in its own modes on the main
  // screen; Resume_After_Child takes it back and repaints it whole.
  void Suspend_For_Child();
  void Resume_After_Child();
  // Set when a stop event arrives, for waits on other things (a HANDLE).
  void* Stop_Event() const;

  // KeySource. Read_Key shows nothing: callers Show() the grid first.
  int Read_Key() override;
  void Discard_Typeahead() override;

  // Display.
  void Show(const ScreenGrid& grid) override;
  bool Tick(const ScreenGrid& grid) override;

 private:
  enum class Input { Console, Pipe, File, None };

  // False when the console is gone.
  bool Write_All(const std::string& bytes);
  void Read_Size();
  void Handle_Events();  // resize
  void Repaint();        // the last grid shown, whole
  int Stop_Key();
  int Read_Console_Key();
  int Read_Byte_Key();
  // Feeds the decoder what arrives within timeout_ms (-1: until something
  // does); false when nothing came.
  bool Read_Bytes(int timeout_ms);

  void* in_ = nullptr;
  void* out_ = nullptr;
  Input input_ = Input::None;
  bool peek_works_ = true;
  bool started_ = false;
  bool closed_ = false;
  bool input_ended_ = false;
  bool resized_ = false;
  KeyDecoder decoder_;
  ConsoleKeyTranslator translator_;
  std::vector<int> keys_;  // translated, not yet read
  size_t next_key_ = 0;
  FramePacer frames_{ColourMode::Truecolor};  // both Windows 10 consoles take 24-bit colour
  int final_key_ = 0;                         // Key_End or Key_Stop once returned
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_CONSOLE_H_

// The viewer's hold on the terminal: alternate screen, hidden cursor and raw
// keys while a picture shows, and the exact earlier state back afterwards.
// Signals only set flags; the key wait notices them.
#ifndef WIRLO_PHOTO_VIEWER_VIEWER_TERMINAL_H_
#define WIRLO_PHOTO_VIEWER_VIEWER_TERMINAL_H_

#include <signal.h>
#include <termios.h>

#include <string>

namespace wirlo {

struct ViewerTerminal {
  bool Input_Is_Tty = false;
  bool Raw = false;
  bool Entered = false;
  struct termios Saved;
  sigset_t Saved_Mask;
};

enum KeyWait {
  Key_Pressed,     // a key, or the end of the input
  Window_Resized,  // the terminal changed size: draw again and wait again
  Stop_Signal,     // SIGTERM, SIGHUP, SIGINT or SIGQUIT arrived
};

// Installs the signal flags, puts a terminal on stdin in raw mode and
// switches stdout to the alternate screen with the cursor hidden.
void Enter_Viewer_Terminal(ViewerTerminal* terminal);

// Undoes all of Enter_Viewer_Terminal; safe to call twice.
void Leave_Viewer_Terminal(ViewerTerminal* terminal);

// Waits for one key on stdin (the rest of an escape sequence that came with
// it is consumed too), for the end of input, a resize or a stop signal.
KeyWait Wait_For_Key(ViewerTerminal* terminal);

// The terminal size of stdout, or 25 x 80 when it cannot be told.
void Terminal_Size(int* rows, int* columns);

// Writes all bytes to the descriptor, retrying short writes.
void Write_All(int fd, const std::string& bytes);

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_VIEWER_TERMINAL_H_

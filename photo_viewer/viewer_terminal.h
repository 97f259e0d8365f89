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
  bool Key_Waiting = false;  // a key came while the viewer asked the terminal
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
void Enter_Viewer_Terminal(ViewerTerminal& terminal);

// Undoes all of Enter_Viewer_Terminal; safe to call twice.
void Leave_Viewer_Terminal(ViewerTerminal& terminal);

// Waits for one key on stdin (the rest of an escape sequence that came with
// it is consumed too), for the end of input, a resize or a stop signal. A
// late answer to Ask_Terminal is no key.
KeyWait Wait_For_Key(ViewerTerminal& terminal);

// Asks the terminal on stdout what it is (the device-attributes query) and
// returns its answer, or "" when it gives none within timeout_ms or the
// viewer has no terminal in raw mode. A key typed meanwhile is kept for the
// key wait.
std::string Ask_Terminal(ViewerTerminal& terminal, const std::string& query, int timeout_ms);

struct TerminalSize {
  int Rows = 25;
  int Columns = 80;
  int Cell_Width = 10;  // pixels of one text cell
  int Cell_Height = 20;
};

// The terminal size of stdout, 25 x 80 when it cannot be told; its cell
// size in pixels where the terminal reports its pixel size, else 10 x 20.
TerminalSize Terminal_Size();

// Writes all bytes to the descriptor, retrying short writes.
void Write_All(int fd, const std::string& bytes);

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_VIEWER_TERMINAL_H_

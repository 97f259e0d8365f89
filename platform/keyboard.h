// The keyboard seam: keys one at a time, as DOS delivered them.
#ifndef WIRLO_PLATFORM_KEYBOARD_H_
#define WIRLO_PLATFORM_KEYBOARD_H_

namespace wirlo {

// Key values: 0-255 are code page 437 bytes (Enter is 13, Backspace 8);
// Key_Special + n is a cursor or function key, consumed whole (a DOS
// two-code key); the two negative values end the program.
constexpr int Key_Special = 0x100;
constexpr int Key_End = -1;   // input has ended: the pipe closed, the terminal hung up
constexpr int Key_Stop = -2;  // SIGINT, SIGTERM or SIGHUP arrived

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Blocks until a key arrives. Once Key_End or Key_Stop has been returned,
  // every later call returns it again at once.
  virtual int Read_Key() = 0;
  // Drops keys typed ahead. Only a terminal has type-ahead: keys read from a
  // pipe or file are never dropped.
  virtual void Discard_Typeahead() = 0;
  // The signal behind Key_Stop (SIGINT 2, SIGTERM 15 or SIGHUP 1), so the
  // program can end with 128 + signal. A source that cannot tell says SIGTERM.
  virtual int Stop_Signal() const { return 15; }
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_KEYBOARD_H_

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

// The cursor and function keys, numbered by their DOS scan codes.
constexpr int Key_Back_Tab = Key_Special + 15;  // Shift-Tab
constexpr int Key_F1 = Key_Special + 59;        // F2 to F10 follow: 60 to 68
constexpr int Key_F10 = Key_Special + 68;
constexpr int Key_Home = Key_Special + 71;
constexpr int Key_Up = Key_Special + 72;
constexpr int Key_Page_Up = Key_Special + 73;
constexpr int Key_Left = Key_Special + 75;
constexpr int Key_Right = Key_Special + 77;
constexpr int Key_Line_End = Key_Special + 79;  // the End key
constexpr int Key_Down = Key_Special + 80;
constexpr int Key_Page_Down = Key_Special + 81;
constexpr int Key_Insert = Key_Special + 82;
constexpr int Key_Delete = Key_Special + 83;
constexpr int Key_F11 = Key_Special + 133;
constexpr int Key_F12 = Key_Special + 134;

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

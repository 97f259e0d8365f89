// Turns the key events of a Windows console into the program's keys, the
// same as the terminal's bytes give on Linux: characters to code page 437,
// Enter, Backspace, Escape, and the cursor and function keys as two-code
// keys. Plain code over a copy of the event, so both builds test it.
#ifndef WIRLO_PLATFORM_CONSOLE_KEYS_H_
#define WIRLO_PLATFORM_CONSOLE_KEYS_H_

#include <cstdint>
#include <vector>

namespace wirlo {

// The fields of a KEY_EVENT_RECORD.
struct ConsoleKeyEvent {
  bool Key_Down = true;
  uint16_t Repeat_Count = 1;
  uint16_t Virtual_Key = 0;
  char16_t Character = 0;  // a UTF-16 code unit, 0 for none
  uint32_t Control_Keys = 0;
};

// The virtual-key codes and control-key flags the translation looks at.
constexpr uint16_t Vk_Tab = 0x09;
constexpr uint16_t Vk_Alt = 0x12;  // VK_MENU
constexpr uint16_t Vk_Page_Up = 0x21;
constexpr uint16_t Vk_Page_Down = 0x22;
constexpr uint16_t Vk_End = 0x23;
constexpr uint16_t Vk_Home = 0x24;
constexpr uint16_t Vk_Left = 0x25;
constexpr uint16_t Vk_Up = 0x26;
constexpr uint16_t Vk_Right = 0x27;
constexpr uint16_t Vk_Down = 0x28;
constexpr uint16_t Vk_Insert = 0x2D;
constexpr uint16_t Vk_Delete = 0x2E;
constexpr uint16_t Vk_F1 = 0x70;  // to Vk_F12 0x7B
constexpr uint32_t Right_Alt_Pressed = 0x01;
constexpr uint32_t Left_Alt_Pressed = 0x02;
constexpr uint32_t Shift_Pressed = 0x10;
constexpr uint32_t Enhanced_Key = 0x100;

class ConsoleKeyTranslator {
 public:
  // Appends the keys the event gives (none, one, or one per repeat).
  void Translate(const ConsoleKeyEvent& event, std::vector<int>& keys);
  // Forgets half a surrogate pair (type-ahead discarded).
  void Discard() { high_surrogate_ = 0; }

 private:
  char16_t high_surrogate_ = 0;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_CONSOLE_KEYS_H_

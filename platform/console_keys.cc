#include "platform/console_keys.h"

#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/wide_text.h"

namespace wirlo {

namespace {

// The two-code key of a cursor or function key, or 0.
int Special_Key(uint16_t virtual_key) {
  switch (virtual_key) {
    case Vk_Page_Up:
      return Key_Page_Up;
    case Vk_Page_Down:
      return Key_Page_Down;
    case Vk_End:
      return Key_Line_End;
    case Vk_Home:
      return Key_Home;
    case Vk_Left:
      return Key_Left;
    case Vk_Up:
      return Key_Up;
    case Vk_Right:
      return Key_Right;
    case Vk_Down:
      return Key_Down;
    case Vk_Insert:
      return Key_Insert;
    case Vk_Delete:
      return Key_Delete;
    default:
      break;
  }
  if (virtual_key >= Vk_F1 && virtual_key < Vk_F1 + 10) return Key_F1 + (virtual_key - Vk_F1);
  if (virtual_key == Vk_F1 + 10) return Key_F11;
  if (virtual_key == Vk_F1 + 11) return Key_F12;
  return 0;
}

}  // namespace

void ConsoleKeyTranslator::Translate(const ConsoleKeyEvent& event, std::vector<int>& keys) {
  int key = -1;
  const bool alt = (event.Control_Keys & (Left_Alt_Pressed | Right_Alt_Pressed)) != 0;
  if (!event.Key_Down) {
    // A character typed as Alt and digits on the keypad comes when Alt is
    // let go.
    if (event.Virtual_Key != Vk_Alt || event.Character == 0) return;
  } else if (int special = Special_Key(event.Virtual_Key)) {
    // With Alt held, the keypad's cursor keys are the digits of such a
    // character, not cursor keys.
    bool function_key = event.Virtual_Key >= Vk_F1;
    if (alt && !function_key && !(event.Control_Keys & Enhanced_Key)) return;
    key = special;
  } else if (event.Virtual_Key == Vk_Tab && (event.Control_Keys & Shift_Pressed)) {
    key = Key_Back_Tab;
  } else if (event.Character == 0) {
    return;  // Shift, Ctrl, Alt and other keys that type nothing
  }

  if (key < 0) {
    char16_t unit = event.Character;
    uint32_t code_point = unit;
    if (Is_High_Surrogate(unit)) {
      high_surrogate_ = unit;  // the other half comes with the next event
      return;
    }
    if (Is_Low_Surrogate(unit)) {
      if (high_surrogate_ == 0) return;
      code_point = Join_Surrogates(high_surrogate_, unit);
    }
    high_surrogate_ = 0;
    key = Character_Key(code_point);
    if (key < 0) return;
  }
  int count = event.Key_Down && event.Repeat_Count > 1 ? event.Repeat_Count : 1;
  for (int i = 0; i < count; ++i) keys.push_back(key);
}

}  // namespace wirlo

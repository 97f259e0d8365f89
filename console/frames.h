// Framed title bars across rows 1-3 and the yellow popups centred on the
// screen: messages, errors and the two questions.
#ifndef WIRLO_CONSOLE_FRAMES_H_
#define WIRLO_CONSOLE_FRAMES_H_

#include <string_view>

#include "console/console.h"

namespace wirlo {

void Setup_Screen(Console& console);
void Restore_Screen(Console& console);
// Clears the screen, writes "See Ya!" at the top left and waits for a key
// (unless wait_for_key is false, as after a stop signal). Never throws.
void Say_Goodbye(Console& console, bool wait_for_key = true);

void Draw_Title_Bar(Console& console, std::string_view title);
void Draw_Centred_Title_Bar(Console& console, std::string_view title);
void Draw_Right_Title_Bar(Console& console, std::string_view title);

void Show_Message(Console& console, std::string_view text);
void Show_Error(Console& console, std::string_view text);
// The reply is left in console.Reply_Text (at most 41 characters). Returns 0.
int Ask_Text(Console& console, std::string_view prompt);
// 1 for "y" or "Y", else 0.
int Ask_Yes_No(Console& console, std::string_view prompt);

}  // namespace wirlo

#endif  // WIRLO_CONSOLE_FRAMES_H_

// The screens of a run as they stood at each key read, and the popups on
// them, so a test finds the screen where a popup stood instead of counting
// the keys that led there.
#ifndef WIRLO_PLATFORM_TESTING_SCREEN_RECORD_H_
#define WIRLO_PLATFORM_TESTING_SCREEN_RECORD_H_

#include <cstddef>
#include <string>
#include <vector>

#include "platform/screen_grid.h"

namespace wirlo {

// What a popup on the grid says: "msg: text", "err: text" (blanks on the
// right dropped), "ask: prompt" (Ask_Yes_No), "text: prompt" (Ask_Text), or
// "" when no popup is up.
std::string Popup_On(const ScreenGrid& grid);

struct ScreenRecord {
  std::vector<ScreenGrid> screens;  // the grid at each key read
  std::vector<std::string> popups;  // Popup_On at each key read, when one is up

  // Keeps the grid as it stands at a key read.
  void Keep(const ScreenGrid& grid);

  // The first kept screen from `from` on that shows this popup (in the form
  // of Popup_On), or screens.size() when none does.
  size_t Find_Popup(const std::string& popup, size_t from = 0) const;
  // The first kept screen from `from` on that shows the text at that row
  // and column, or screens.size() when none does.
  size_t Find_Text(int row, int column, const std::string& text, size_t from = 0) const;
  // How many kept screens show the text at that row and column.
  int Seen(int row, int column, const std::string& text) const;
  // The text at a row and column of a kept screen ("<no screen>" past the
  // last, so a popup that never came fails the comparison).
  std::string At(size_t screen, int row, int column, int length) const;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_TESTING_SCREEN_RECORD_H_

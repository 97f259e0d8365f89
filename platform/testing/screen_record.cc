/*
 * Reads the popup, if there is one, out of the text of a screen and keeps a history that a test
 * can search. Keep copies each screen and adds its popup as a short string with a prefix for its
 * kind. The searches run forward from a given index and return the number of screens when nothing
 * matches, which At answers with "<no screen>".
 */
#include "platform/testing/screen_record.h"

namespace wirlo {

std::string Popup_On(const ScreenGrid& grid) {
  std::string top = grid.Row_Text(11), middle = grid.Row_Text(12), bottom = grid.Row_Text(13);
  auto caption = [&] {
    // The caption stands between these two frame characters in the top row; without both in this
    // order it is "".
    size_t open = top.find('\xB5'), close = top.find('\xC6');
    return open != std::string::npos && close > open ? top.substr(open + 1, close - open - 1) : "";
  };
  if (bottom.find("\xB5y/n\xC6") != std::string::npos) return "ask: " + caption();
  if (bottom.find("\xB5"
                  "ENTER\xC6") != std::string::npos)
    return "text: " + caption();
  if (bottom.find("ENTER to Continue") != std::string::npos) {
    std::string text = middle.substr(19, 37);
    // For a blank text the search gives npos, and adding 1 makes it 0, so everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return "err: " + text;
  }
  // A message drawn over an earlier popup is the rightmost box that opens.
  size_t left = top.rfind('\xD5');
  // A real box has its side directly below the corner.
  if (left == std::string::npos || middle[left] != '\xB3') return "";
  size_t right = middle.find('\xB3', left + 1);
  if (right == std::string::npos) return "";
  return "msg: " + middle.substr(left + 1, right - left - 1);
}

void ScreenRecord::Keep(const ScreenGrid& grid) {
  screens.push_back(grid);
  std::string popup = Popup_On(grid);
  // Ask_Text reads a key per typed character; keep its popup once.
  if (popup.empty() || (popup.rfind("text: ", 0) == 0 && !popups.empty() && popups.back() == popup))
    return;
  // Other kinds are added again each time, even when nothing changed.
  popups.push_back(popup);
}

size_t ScreenRecord::Find_Popup(const std::string& popup, size_t from) const {
  for (size_t i = from; i < screens.size(); ++i)
    if (Popup_On(screens[i]) == popup) return i;
  return screens.size();
}

size_t ScreenRecord::Find_Text(int row, int column, const std::string& text, size_t from) const {
  for (size_t i = from; i < screens.size(); ++i)
    if (screens[i].Text_At(row, column, static_cast<int>(text.size())) == text) return i;
  return screens.size();
}

int ScreenRecord::Seen(int row, int column, const std::string& text) const {
  int n = 0;
  for (const ScreenGrid& s : screens)
    n += s.Text_At(row, column, static_cast<int>(text.size())) == text;
  return n;
}

std::string ScreenRecord::At(size_t screen, int row, int column, int length) const {
  return screen < screens.size() ? screens[screen].Text_At(row, column, length) : "<no screen>";
}

}  // namespace wirlo

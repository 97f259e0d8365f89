/*
 * Feeds made-up console key events to ConsoleKeyTranslator and compares the keys that come out. A
 * table covers single events, each with a translator of its own. The surrogate tests send several
 * events through one translator, because half a pair is remembered from one event to the next.
 */
#include "platform/console_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keyboard.h"

namespace wirlo {
namespace {

// A key press with a repeat count of 1; the tests change the fields afterwards for releases and
// repeats.
ConsoleKeyEvent Typed(char16_t c, uint16_t virtual_key = 0, uint32_t control = 0) {
  ConsoleKeyEvent e;
  e.Character = c;
  e.Virtual_Key = virtual_key;
  e.Control_Keys = control;
  return e;
}

// One translator takes all the events in order, so a high surrogate can meet its low half.
std::vector<int> Keys_Of(const std::vector<ConsoleKeyEvent>& events) {
  ConsoleKeyTranslator translator;
  std::vector<int> keys;
  for (const ConsoleKeyEvent& e : events) translator.Translate(e, keys);
  return keys;
}

struct KeyCase {
  const char* what;
  ConsoleKeyEvent event;
  std::vector<int> keys;
};

TEST(ConsoleKeyTranslation, GivesTheKeysOfTheLinuxTerminal) {
  // The release carries a character too, yet gives nothing: only the release of Alt may type one.
  ConsoleKeyEvent released = Typed(u'a', 'A');
  released.Key_Down = false;
  ConsoleKeyEvent repeated = Typed(u'x', 'X');
  repeated.Repeat_Count = 3;
  ConsoleKeyEvent alt_code = Typed(u'\u00fc', Vk_Alt);
  alt_code.Key_Down = false;
  // Home and End show what Enhanced_Key decides: without it Home still moves the cursor, but End
  // under Alt is a digit of a character code and gives nothing.
  const KeyCase cases[] = {
      {"a letter", Typed(u'r', 'R'), {'r'}},
      {"Enter", Typed(u'\r', 0x0D), {13}},
      {"Ctrl-Enter (LF) is Enter", Typed(u'\n', 0x0D, 0x08), {13}},
      {"Backspace", Typed(u'\b', 0x08), {8}},
      {"Ctrl-Backspace (DEL)", Typed(u'\x7f', 0x08, 0x08), {8}},
      {"Escape", Typed(u'\x1b', 0x1B), {27}},
      {"Tab", Typed(u'\t', Vk_Tab), {9}},
      {"Shift-Tab", Typed(u'\t', Vk_Tab, Shift_Pressed), {Key_Back_Tab}},
      {"u umlaut to code page 437", Typed(u'\u00fc', 0xBA), {0x81}},
      {"box drawing to code page 437", Typed(u'\u2550', 0), {0xCD}},
      {"a character the code page lacks", Typed(u'\u20ac', 0), {}},
      {"the glyph of ESC is no ESC", Typed(u'\u2190', 0), {}},
      {"Up", Typed(0, Vk_Up, Enhanced_Key), {Key_Up}},
      {"Page Down", Typed(0, Vk_Page_Down, Enhanced_Key), {Key_Page_Down}},
      {"End", Typed(0, Vk_End, Enhanced_Key), {Key_Line_End}},
      {"Delete", Typed(0, Vk_Delete, Enhanced_Key), {Key_Delete}},
      {"F1", Typed(0, Vk_F1), {Key_F1}},
      {"F10", Typed(0, Vk_F1 + 9), {Key_F10}},
      {"F12", Typed(0, Vk_F1 + 11), {Key_F12}},
      {"the keypad's Home without Num Lock", Typed(0, Vk_Home), {Key_Home}},
      {"a keypad digit under Alt is part of a code", Typed(0, Vk_End, Left_Alt_Pressed), {}},
      {"the character of an Alt code comes as Alt is let go", alt_code, {0x81}},
      {"Shift alone types nothing", Typed(0, 0x10, Shift_Pressed), {}},
      {"a key let go types nothing", released, {}},
      {"a held key repeats", repeated, {'x', 'x', 'x'}},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(Keys_Of({c.event}), c.keys) << c.what;
}

TEST(ConsoleKeyTranslation, JoinsSurrogatePairsAndDropsLoneHalves) {
  // U+1F600 is no code page 437 character: the pair gives nothing, and the
  // key after it is not lost.
  EXPECT_EQ(Keys_Of({Typed(0xD83D), Typed(0xDE00), Typed(u'y', 'Y')}), std::vector<int>{'y'});
  // A low half with no high half stored is dropped, and the n after it still comes.
  EXPECT_EQ(Keys_Of({Typed(0xDE00), Typed(u'n', 'N')}), std::vector<int>{'n'});

  ConsoleKeyTranslator translator;
  std::vector<int> keys;
  translator.Translate(Typed(0xD83D), keys);
  translator.Discard();
  // Discard has forgotten the high half, so this one counts as lone.
  translator.Translate(Typed(0xDE00), keys);
  translator.Translate(Typed(u'q', 'Q'), keys);
  EXPECT_EQ(keys, std::vector<int>{'q'});
}

}  // namespace
}  // namespace wirlo

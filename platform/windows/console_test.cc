// The console backend in a real console: these tests need one (Wine's, run
// in a pseudo-terminal by tools/windows-test), and are skipped without.
#include "platform/windows/console.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/keyboard.h"

namespace wirlo {
namespace {

class WindowsConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    in = GetStdHandle(STD_INPUT_HANDLE);
    out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode;
    if (!GetConsoleMode(in, &mode) || !GetConsoleMode(out, &mode))
      GTEST_SKIP() << "needs a console (tools/windows-test runs this in one)";
    input_code_page = GetConsoleCP();
    output_code_page = GetConsoleOutputCP();
  }

  // A key as the console queues it when it is typed.
  void Type(WORD virtual_key, wchar_t character, DWORD control_keys = 0) {
    INPUT_RECORD r = {};
    r.EventType = KEY_EVENT;
    r.Event.KeyEvent.bKeyDown = TRUE;
    r.Event.KeyEvent.wRepeatCount = 1;
    r.Event.KeyEvent.wVirtualKeyCode = virtual_key;
    r.Event.KeyEvent.uChar.UnicodeChar = character;
    r.Event.KeyEvent.dwControlKeyState = control_keys;
    DWORD written = 0;
    ASSERT_TRUE(WriteConsoleInputW(in, &r, 1, &written));
  }
  // Ctrl-C, then a K that ends the wait should Ctrl-C be lost.
  void Type_Ctrl_C() {
    Type('C', 3, LEFT_CTRL_PRESSED);
    Type('K', 'k');
  }

  HANDLE in = nullptr, out = nullptr;
  UINT input_code_page = 0, output_code_page = 0;
};

TEST_F(WindowsConsoleTest, TextGoesOutAsUnicodeAndTheCodePagesStayAsTheyWere) {
  WindowsConsole console(Any_Key_Style());
  ASSERT_TRUE(console.Start());
  EXPECT_EQ(GetConsoleCP(), input_code_page);
  EXPECT_EQ(GetConsoleOutputCP(), output_code_page);
  // Box-drawing characters, which the console's code page need not have.
  ASSERT_TRUE(console.Write("\r\n\xe2\x95\x92\xe2\x95\x90\xc3\xbc\xe2\x95\x95"));
  CONSOLE_SCREEN_BUFFER_INFO info;
  ASSERT_TRUE(GetConsoleScreenBufferInfo(out, &info));
  wchar_t shown[4] = {};
  DWORD read = 0;
  COORD start = {0, info.dwCursorPosition.Y};
  ASSERT_TRUE(ReadConsoleOutputCharacterW(out, shown, 4, start, &read));
  EXPECT_EQ(std::wstring(shown, read), L"\u2552\u2550\u00fc\u2555");
  console.Restore();
  EXPECT_EQ(GetConsoleCP(), input_code_page);
  EXPECT_EQ(GetConsoleOutputCP(), output_code_page);
}

TEST_F(WindowsConsoleTest, CtrlCIsAKeyForAWaitForAnyKey) {
  WindowsConsole console(Any_Key_Style());
  ASSERT_TRUE(console.Start());
  Type_Ctrl_C();
  const int key = console.Wait_Key();
  EXPECT_EQ(key, 3);
  if (key == 3) {
    EXPECT_EQ(console.Wait_Key(), 'k');
  }
  EXPECT_EQ(console.Stop_Signal(), 0);
  console.Restore();
}

TEST_F(WindowsConsoleTest, TypeaheadIsDropped) {
  WindowsConsole console(Any_Key_Style());
  ASSERT_TRUE(console.Start());
  Type('A', 'a');
  console.Discard_Typeahead();
  Type('K', 'k');
  EXPECT_EQ(console.Wait_Key(), 'k');
  console.Restore();
}

TEST_F(WindowsConsoleTest, CtrlCStopsTheScreenEvenWhereTheParentIgnoredIt) {
  // What a program started from one that ignores Ctrl-C inherits.
  SetConsoleCtrlHandler(nullptr, TRUE);
  WindowsConsole console;
  ASSERT_TRUE(console.Start());
  Type_Ctrl_C();
  // The stop event comes on a thread of its own.
  for (int i = 0; i < 200 && console.Stop_Signal() == 0; ++i) Sleep(10);
  EXPECT_EQ(console.Read_Key(), Key_Stop);
  EXPECT_EQ(console.Stop_Signal(), 2);
  console.Restore();
}

}  // namespace
}  // namespace wirlo

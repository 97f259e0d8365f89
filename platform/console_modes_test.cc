/*
 * Checks ConsoleModeKeeper against a console held in memory, whose two mode words the tests can
 * read directly. Each test sets up the fake, calls Enter and looks at the modes it left; where
 * Enter succeeds, Restore follows and the modes are compared with the starting values. Those
 * values, 0x1F7 for input and 0x3 for output, lack the window-input and escape-processing bits, so
 * finding these set after Enter proves that Enter added them.
 */
#include "platform/console_modes.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

// A console of two handles; either may be no console at all, and the
// output may refuse escape sequences (a console before Windows 10).
class FakeConsole : public ConsoleModeApi {
 public:
  bool input_is_console = true, output_is_console = true, takes_escapes = true;
  // Cooked input with QuickEdit on, plain output.
  uint32_t input_mode = 0x1F7 | Quick_Edit, output_mode = 0x3;

  bool Get_Input_Mode(uint32_t& mode) override {
    if (!input_is_console) return false;
    mode = input_mode;
    return true;
  }
  bool Set_Input_Mode(uint32_t mode) override {
    if (!input_is_console) return false;
    input_mode = mode;
    return true;
  }
  bool Get_Output_Mode(uint32_t& mode) override {
    if (!output_is_console) return false;
    mode = output_mode;
    return true;
  }
  bool Set_Output_Mode(uint32_t mode) override {
    // A refused mode leaves output_mode as it was. With takes_escapes off, 0x3 is still accepted
    // and 0x7 fails.
    if (!output_is_console || (!takes_escapes && (mode & Enable_Virtual_Terminal_Processing)))
      return false;
    output_mode = mode;
    return true;
  }

  // ENABLE_QUICK_EDIT_MODE with ENABLE_EXTENDED_FLAGS: the user's choice.
  static constexpr uint32_t Quick_Edit = 0x40 | 0x80;
};

TEST(ConsoleModeKeeper, SetsKeyEventsAndEscapesThenRestoresExactly) {
  FakeConsole console;
  ConsoleModeKeeper keeper;
  ASSERT_TRUE(keeper.Enter(console));
  EXPECT_EQ(console.input_mode & (Enable_Line_Input | Enable_Echo_Input | Enable_Mouse_Input), 0u);
  EXPECT_NE(console.input_mode & Enable_Window_Input, 0u);
  EXPECT_NE(console.input_mode & Enable_Processed_Input, 0u) << "Ctrl-C must stay a stop event";
  EXPECT_EQ(console.input_mode & Enable_Virtual_Terminal_Input, 0u);
  // Compared with the whole 0xC0, since a nonzero test would still pass with one of the two bits
  // lost.
  EXPECT_EQ(console.input_mode & FakeConsole::Quick_Edit, FakeConsole::Quick_Edit)
      << "QuickEdit stays as the user set it";
  EXPECT_NE(console.output_mode & Enable_Virtual_Terminal_Processing, 0u);

  keeper.Restore(console);
  EXPECT_EQ(console.input_mode, 0x1F7u | FakeConsole::Quick_Edit);
  EXPECT_EQ(console.output_mode, 0x3u);

  // Restoring again changes nothing the user has set since.
  console.output_mode = 0x7;
  // The output now holds 0x7, so a second Restore that wrote the saved mode again would bring back
  // 0x3 and fail the check.
  keeper.Restore(console);
  EXPECT_EQ(console.output_mode, 0x7u);
}

TEST(ConsoleModeKeeper, LeavesHandlesThatAreNoConsoleAlone) {
  struct Case {
    const char* what;
    bool input_is_console, output_is_console;
  };
  const Case cases[] = {
      {"keys on a pipe", false, true},
      {"the screen to a file", true, false},
      {"both redirected", false, false},
  };
  for (const Case& c : cases) {
    FakeConsole console;
    console.input_is_console = c.input_is_console;
    console.output_is_console = c.output_is_console;
    ConsoleModeKeeper keeper;
    // Enter succeeds for redirected handles too; false is kept for an output console that refuses
    // escapes.
    ASSERT_TRUE(keeper.Enter(console)) << c.what;
    EXPECT_EQ(keeper.Input_Is_Console(), c.input_is_console) << c.what;
    EXPECT_EQ(keeper.Output_Is_Console(), c.output_is_console) << c.what;
    keeper.Restore(console);
    EXPECT_EQ(console.input_mode, 0x1F7u | FakeConsole::Quick_Edit) << c.what;
    EXPECT_EQ(console.output_mode, 0x3u) << c.what;
  }
}

TEST(ConsoleModeKeeper, AConsoleWithoutEscapesIsRefusedUnchanged) {
  FakeConsole console;
  console.takes_escapes = false;
  ConsoleModeKeeper keeper;
  // No Restore follows, so Enter itself must leave both modes as found, the input included.
  EXPECT_FALSE(keeper.Enter(console));
  EXPECT_EQ(console.input_mode, 0x1F7u | FakeConsole::Quick_Edit);
  EXPECT_EQ(console.output_mode, 0x3u);
}

TEST(ConsoleModeKeeper, WithoutKeyboardSignalsCtrlCIsAKey) {
  FakeConsole console;
  ConsoleModeKeeper keeper;
  ASSERT_TRUE(keeper.Enter(console, false));
  EXPECT_EQ(console.input_mode & Enable_Processed_Input, 0u);
  EXPECT_NE(console.input_mode & Enable_Window_Input, 0u);
  keeper.Restore(console);
  EXPECT_EQ(console.input_mode, 0x1F7u | FakeConsole::Quick_Edit);
}

}  // namespace
}  // namespace wirlo

// Which viewer shows a photo, and the sample's pictures through Wirlo and
// its shipped viewer (beside the program, the sample has no PHOTO.DRV) on
// the pseudo terminal, in every way the viewer draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/wirlo_sandbox.h"

namespace wirlo {
namespace {

struct SamplePhoto {
  const char* menu;
  const char* number;
  const char* file;  // the one shown: the GIF where there are both
};

const SamplePhoto Sample_Photos[] = {
    {"rin", "1", "RIN1.GIF"},   {"rin", "7", "RIN7.GIF"},   {"rin", "12", "RIN12.GIF"},
    {"rin", "43", "RIN43.BMP"}, {"rin", "50", "RIN50.GIF"}, {"mrin", "4", "MRIN4.GIF"},
    {"mrin", "6", "MRIN6.GIF"}, {"mrin", "7", "MRIN7.BMP"}, {"mrin", "20", "MRIN20.GIF"},
};

// The folder's PHOTO.DRV first; the viewer beside the program when there is
// none or it cannot start here (a DOS program); with neither, the summary
// goes on as if the picture had been shown.
TEST(PhotoEndToEnd, TheFoldersViewerElseTheOneBesideTheProgram) {
  // A stand-in that records the name it runs as and its arguments.
  const std::string stand_in =
      "#!/bin/sh\nprintf '%s %s %s\\n' \"$(basename \"$0\")\" \"$1\" \"$#\" >> viewed.txt\n";
  std::string dos_program(512, '\0');
  dos_program[0] = 'M';
  dos_program[1] = 'Z';
  dos_program[0x3C] = '\x40';
  struct Case {
    const char* name;
    const char* photo_drv;  // "script", "dos" or "" for none
    bool installed;         // a stand-in beside the program, else none
    const char* viewed;
  } cases[] = {
      {"PHOTO.DRV wins", "script", true, "PHOTO.DRV ~RIN12.GIF 1\n"},
      {"no PHOTO.DRV", "", true, "wirlo-photo ~RIN12.GIF 1\n"},
      {"a DOS PHOTO.DRV", "dos", true, "wirlo-photo ~RIN12.GIF 1\n"},
      {"no viewer at all", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box("---y--yy,");
    box.Remove(Installed_Viewer);
    if (c.installed) box.Write_Script(Installed_Viewer, stand_in);
    if (std::string(c.photo_drv) == "script") box.Write_Script("PHOTO.DRV", stand_in);
    if (std::string(c.photo_drv) == "dos") box.Write_Script("PHOTO.DRV", dos_program);
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "rin"));
    ASSERT_TRUE(Answer(s, Rin_Prompt, "12"));
    ASSERT_TRUE(Dismiss(s, "View Photo?", "y"));
    ASSERT_TRUE(Wait_Popup(s, " Displayed!")) << s.Screen_Text();
    EXPECT_EQ(box.Read("viewed.txt"), c.viewed);
    // Today's screen whichever ran: the banner painted again, no message.
    EXPECT_EQ(s.Row_Trimmed(2).substr(0, 4 + Banner_Start.size()), " \u2502" + Banner_Start);
    EXPECT_EQ(s.Screen_Text().find("No Photo"), std::string::npos) << s.Screen_Text();
    s.Send("\r");
    ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
    ASSERT_TRUE(Quit(s));
  }
}

TEST(PhotoEndToEnd, EverySamplePictureShowsAndWirloComesBackClean) {
  struct Case {
    const char* name;
    std::string variable;  // added to the environment
    std::string framing;   // in the viewer's output; "" for symbols
    std::string removal;   // after the picture, before Wirlo's screen
  };
  const Case cases[] = {
      {"symbols in 256 colours", "", "\x1b[38;5;", ""},
      {"symbols in 24-bit colour", "COLORTERM=truecolor", "\x1b[38;2;", ""},
      {"kitty", "WIRLO_PHOTO_MODE=kitty", "\x1b_Ga=T,", "\x1b_Ga=d,d=A,q=2\x1b\\"},
      {"iTerm2", "WIRLO_PHOTO_MODE=iterm", "\x1b]1337;File=inline=1;", ""},
      {"sixels", "WIRLO_PHOTO_MODE=sixel", "\x1bP0;1;0q", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box("---y--yy,");  // no notes question
    PtyOptions options = box.Options();
    options.environment = Default_Environment();
    if (!c.variable.empty()) options.environment.push_back(c.variable);
    PtySession s;
    WIRLO_START_OR_SKIP(s, options);
    const bool symbols = c.framing[1] == '[';
    const bool kitty = c.framing[1] == '_';
    for (const SamplePhoto& photo : Sample_Photos) {
      SCOPED_TRACE(photo.file);
      const char* prompt = std::string(photo.menu) == "rin" ? Rin_Prompt : Mrin_Prompt;
      ASSERT_TRUE(Answer(s, Main_Prompt_Plain, photo.menu));
      ASSERT_TRUE(Answer(s, prompt, photo.number));
      const size_t before = s.Raw_Output().size();
      ASSERT_TRUE(Dismiss(s, "View Photo?", "y"));
      ASSERT_TRUE(s.Wait_For_Text(std::string(photo.file) + "  Press any key")) << s.Screen_Text();
      s.Wait_Quiet();
      // None of Wirlo's screen is left under the picture.
      EXPECT_EQ(s.Screen_Text().find("Wirlo 1.0"), std::string::npos) << s.Screen_Text();
      if (symbols) {
        // The picture fills the middle column from the top to the caption.
        EXPECT_EQ(std::string(photo.file) + "  Press any key", s.Row_Trimmed(25));
        for (int row : {1, 12, 24}) {
          EXPECT_NE(16, s.Background(row, 40)) << "row " << row;
          EXPECT_NE(1, s.Background(row, 40)) << "row " << row;
        }
      } else if (!kitty) {
        // The emulator here draws no pixels and drops the sequence.
        EXPECT_EQ(std::string(photo.file) + "  Press any key", s.Row_Trimmed(25));
        EXPECT_EQ("", s.Row_Trimmed(12));
      }  // (and shows kitty's APC strings as text, which terminals do not)
      const std::string shown = s.Raw_Output().substr(before);
      EXPECT_NE(shown.find(c.framing), std::string::npos);
      s.Send(" ");
      ASSERT_TRUE(Wait_Popup(s, " Displayed!")) << s.Screen_Text();
      EXPECT_EQ(s.Row_Trimmed(2).substr(0, 4 + 9), " \u2502Wirlo 1.0");
      EXPECT_EQ(s.Screen_Text().find("Press any key"), std::string::npos) << s.Screen_Text();
      if (!c.removal.empty()) {
        const std::string after = s.Raw_Output().substr(before);
        EXPECT_GT(after.rfind(c.removal), after.rfind(c.framing));
      }
      s.Send("\r");
      ASSERT_TRUE(Answer(s, prompt, "x"));
    }
    ASSERT_TRUE(Quit(s));
  }
}

}  // namespace
}  // namespace wirlo

/*
 * Feeds made-up environments and query answers to the output chooser and compares the mode and
 * colours it returns. Every row of the large table also serves a second check, that the query is
 * called for exactly when its answer can alter the mode. A separate table covers which byte
 * strings pass as a complete answer. No terminal is involved, since both inputs are plain
 * arguments.
 */
#include "photo_viewer/photo_output.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

TEST(ChoosePhotoOutput, FollowsTheTerminalItRunsIn) {
  // The two answers differ only in the 4 after the class 62, so a different mode for the same
  // environment comes from that number alone.
  const std::string Sixel_Answer = "\x1b[?62;4;22c";
  const std::string Plain_Answer = "\x1b[?62;22c";
  struct Case {
    const char* name;
    // The whole environment for the row: a variable not listed is unset, whatever the shell
    // running the tests has.
    std::vector<std::string> environment;
    std::string answer;  // to the device-attributes query
    PhotoMode mode;
    SymbolColours colours;
  };
  // The rows follow the order of precedence. Several expect a pixel protocol from TERM,
  // TERM_PROGRAM or similar with an empty answer; those rest on chafa's terminal database, so
  // another chafa release can move them. "\x1b[?6c" has a class but no semicolon, hence no
  // features to search. In the tmux rows the outer terminal's variables are ignored, yet a 4 in
  // the answer still gives sixels, because there tmux itself is replying. The forced rows show
  // that the override sets the mode and leaves the colours to the other variables.
  const Case cases[] = {
      {"nothing known", {}, "", Photo_Symbols, Colours_Ansi_16},
      {"linux console", {"TERM=linux"}, "\x1b[?6c", Photo_Symbols, Colours_Ansi_16},
      {"plain xterm", {"TERM=xterm"}, Plain_Answer, Photo_Symbols, Colours_Ansi_16},
      {"256 colours", {"TERM=xterm-256color"}, Plain_Answer, Photo_Symbols, Colours_256},
      {"24-bit colour",
       {"TERM=xterm-256color", "COLORTERM=truecolor"},
       "",
       Photo_Symbols,
       Colours_True_24},
      {"24bit spelling", {"TERM=xterm", "COLORTERM=24bit"}, "", Photo_Symbols, Colours_True_24},
      {"kitty by TERM", {"TERM=xterm-kitty"}, "", Photo_Kitty, Colours_256},
      {"kitty by its window",
       {"TERM=xterm-256color", "KITTY_WINDOW_ID=3"},
       "",
       Photo_Kitty,
       Colours_256},
      {"iTerm2", {"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, "", Photo_Iterm, Colours_256},
      {"iTerm2 over ssh",
       {"TERM=xterm-256color", "LC_TERMINAL=iTerm2"},
       "",
       Photo_Iterm,
       Colours_256},
      {"WezTerm", {"TERM=xterm-256color", "TERM_PROGRAM=WezTerm"}, "", Photo_Sixel, Colours_256},
      {"Konsole", {"TERM=xterm-256color", "KONSOLE_VERSION=220401"}, "", Photo_Sixel, Colours_256},
      {"foot", {"TERM=foot"}, "", Photo_Sixel, Colours_Ansi_16},
      {"mlterm", {"TERM=mlterm"}, "", Photo_Sixel, Colours_Ansi_16},
      {"xterm that answers sixels",
       {"TERM=xterm-256color"},
       Sixel_Answer,
       Photo_Sixel,
       Colours_256},
      {"VT340 class answer",
       {"TERM=xterm"},
       "\x1b[?63;1;2;3;4;6;8;9;15;22c",
       Photo_Sixel,
       Colours_Ansi_16},
      {"a 4 as the class is no sixel",
       {"TERM=xterm"},
       "\x1b[?4;6c",
       Photo_Symbols,
       Colours_Ansi_16},
      {"damaged answer", {"TERM=xterm"}, "\x1b[?62;4x", Photo_Symbols, Colours_Ansi_16},
      {"Windows Terminal with sixels",
       {"WT_SESSION=7c1f", "TERM=xterm-256color"},
       Sixel_Answer,
       Photo_Sixel,
       Colours_256},
      {"Windows Terminal, older",
       {"WT_SESSION=7c1f", "TERM=vt100"},
       Plain_Answer,
       Photo_Symbols,
       Colours_256},
      {"GNOME Terminal",
       {"TERM=xterm-256color", "VTE_VERSION=7006", "COLORTERM=truecolor"},
       Plain_Answer,
       Photo_Symbols,
       Colours_True_24},
      {"tmux in kitty",
       {"TERM=tmux-256color", "TMUX=/tmp/tmux-0/default,12,0", "KITTY_WINDOW_ID=3",
        "TERM_PROGRAM=tmux"},
       "\x1b[?1;2c",
       Photo_Symbols,
       Colours_256},
      {"tmux in iTerm2",
       {"TERM=screen-256color", "TMUX=/tmp/tmux-0/default,12,0", "LC_TERMINAL=iTerm2"},
       "\x1b[?1;2c",
       Photo_Symbols,
       Colours_256},
      {"tmux with sixels",
       {"TERM=tmux-256color", "TMUX=/tmp/t,1,0"},
       "\x1b[?1;2;4c",
       Photo_Sixel,
       Colours_256},
      {"screen in kitty",
       {"TERM=screen", "STY=1.pts-0", "KITTY_WINDOW_ID=1"},
       "",
       Photo_Symbols,
       Colours_Ansi_16},
      {"forced kitty", {"TERM=xterm", "WIRLO_PHOTO_MODE=kitty"}, "", Photo_Kitty, Colours_Ansi_16},
      {"forced iterm in tmux",
       {"TMUX=/t,1,0", "WIRLO_PHOTO_MODE=iterm"},
       "",
       Photo_Iterm,
       Colours_Ansi_16},
      {"forced sixel, any case", {"WIRLO_PHOTO_MODE=Sixel"}, "", Photo_Sixel, Colours_Ansi_16},
      {"forced symbols in kitty",
       {"TERM=xterm-kitty", "WIRLO_PHOTO_MODE=symbols", "COLORTERM=truecolor"},
       Sixel_Answer,
       Photo_Symbols,
       Colours_True_24},
      {"unknown override ignored",
       {"TERM=xterm-kitty", "WIRLO_PHOTO_MODE=png"},
       "",
       Photo_Kitty,
       Colours_256},
      {"empty override ignored", {"WIRLO_PHOTO_MODE="}, Sixel_Answer, Photo_Sixel, Colours_Ansi_16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PhotoOutput output = Choose_Photo_Output(c.environment, c.answer);
    EXPECT_EQ(c.mode, output.Mode);
    EXPECT_EQ(c.colours, output.Colours);
    // The query is sent only where its answer can change the choice.
    const bool asks = Device_Attributes_Matter(c.environment);
    // Tries the row's environment with a sixel answer and with none. For TERM=xterm that gives
    // sixels against symbols, so asking is worthwhile; for a forced kitty both give kitty, and
    // Device_Attributes_Matter must be false. The row's own answer plays no part.
    EXPECT_EQ(asks, Choose_Photo_Output(c.environment, Sixel_Answer).Mode !=
                        Choose_Photo_Output(c.environment, "").Mode);
  }
}

TEST(DeviceAttributes, OnlyAWholeAnswerCounts) {
  struct Case {
    const char* bytes;
    bool answer;
  };
  // The refused strings each break one rule: no number, no '?', no closing c, a letter among the
  // numbers. "\x1b[A" is what an up-arrow key sends and "k" a plain key, both of which can arrive
  // on the same input as an answer.
  const Case cases[] = {
      {"\x1b[?62;4;22c", true}, {"\x1b[?6c", true}, {"\x1b[?c", false},      {"\x1b[62;4c", false},
      {"\x1b[?62;4", false},    {"\x1b[A", false},  {"\x1b[?6;x;4c", false}, {"k", false},
  };
  // The + 1 leaves the ESC out of the failure message, so printing it does not send a control
  // sequence to the tester's terminal. For "k" it yields an empty string.
  for (const Case& c : cases) EXPECT_EQ(c.answer, Is_Device_Attributes(c.bytes)) << c.bytes + 1;
}

}  // namespace
}  // namespace wirlo

// Which way a picture goes to the terminal: one of the pixel protocols
// (kitty graphics, iTerm2 inline images, sixels) where the terminal has one,
// else coloured symbols. Told from the environment through chafa's terminal
// database and a few variables of our own, and from the terminal's answer to
// a device-attributes query.
#ifndef WIRLO_PHOTO_VIEWER_PHOTO_OUTPUT_H_
#define WIRLO_PHOTO_VIEWER_PHOTO_OUTPUT_H_

#include <string>
#include <vector>

namespace wirlo {

enum PhotoMode {
  Photo_Kitty,    // the kitty graphics protocol: ESC _ G ... ESC backslash
  Photo_Iterm,    // iTerm2 inline images: ESC ] 1337 ; File= ... BEL
  Photo_Sixel,    // DEC sixels: ESC P ... q ... ESC backslash
  Photo_Symbols,  // block and shape symbols in colour
};

enum SymbolColours {
  Colours_True_24,  // SGR 38;2 and 48;2
  Colours_256,      // SGR 38;5 and 48;5
  Colours_Ansi_16,  // SGR 30-37, 90-97 and their backgrounds
};

struct PhotoOutput {
  PhotoMode Mode = Photo_Symbols;
  SymbolColours Colours = Colours_Ansi_16;  // for the symbols
};

// The query whose answer tells whether the terminal draws sixels.
constexpr const char* Device_Attributes_Query = "\x1b[c";

// The output for a terminal with this environment ("NAME=value" strings)
// and this answer to the device-attributes query ("" when none came):
//  - WIRLO_PHOTO_MODE of kitty, iterm, sixel or symbols (any case) decides;
//    other values are ignored;
//  - else the pixel protocol that KITTY_WINDOW_ID or chafa's terminal
//    database (over TERM, TERM_PROGRAM, LC_TERMINAL, VTE_VERSION,
//    KONSOLE_VERSION ...) names, except inside tmux or screen, which do not
//    pass those on;
//  - else sixels when the answer lists feature 4;
//  - else symbols: 24-bit colour when COLORTERM is truecolor or 24bit, 256
//    colours for a TERM of 256 colours or a terminal the database knows for
//    more (or WT_SESSION, Windows Terminal), else 16.
PhotoOutput Choose_Photo_Output(const std::vector<std::string>& environment,
                                const std::string& device_attributes);

// True when the answer to the query could change the choice: no override,
// and the environment alone names no pixel protocol.
bool Device_Attributes_Matter(const std::vector<std::string>& environment);

// True for a whole answer to the query: ESC [ ? numbers and semicolons c.
bool Is_Device_Attributes(const std::string& bytes);

}  // namespace wirlo

#endif  // WIRLO_PHOTO_VIEWER_PHOTO_OUTPUT_H_

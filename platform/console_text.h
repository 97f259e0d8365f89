// Text for a Windows console: the renderer's UTF-8 frames and the program's
// messages as the UTF-16 that WriteConsoleW takes, so that what the console
// shows never depends on its code page (a raster font on a code page 850
// machine shows the frame's corners all the same). Plain code, tested on
// both builds.
#ifndef WIRLO_PLATFORM_CONSOLE_TEXT_H_
#define WIRLO_PLATFORM_CONSOLE_TEXT_H_

#include <cstddef>
#include <string>
#include <vector>

namespace wirlo {

// The most a console is handed in one call, in UTF-16 code units.
constexpr size_t Console_Piece_Units = 1024;

// The text as UTF-16 (see Utf8_To_Utf16; NUL bytes are left out), in
// pieces of at most most_units code units. A piece that has to be cut ends
// before the last escape sequence that starts in it, so that no console
// reads a sequence cut in two, and never between the halves of a
// surrogate pair.
std::vector<std::u16string> Console_Pieces(const std::string& utf8,
                                           size_t most_units = Console_Piece_Units);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_CONSOLE_TEXT_H_

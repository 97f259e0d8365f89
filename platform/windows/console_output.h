// Writing all of a text to a standard handle: a console as UTF-16 with
// WriteConsoleW, whatever its code pages; a pipe or file as bytes. Nothing
// here allocates once the text is in UTF-16, so a crash filter may write.
#ifndef WIRLO_PLATFORM_WINDOWS_CONSOLE_OUTPUT_H_
#define WIRLO_PLATFORM_WINDOWS_CONSOLE_OUTPUT_H_

#include <cstddef>
#include <string>

namespace wirlo {

// True when the handle (a HANDLE) is a console.
bool Is_Console(void* handle);

// Writes all the units to the console; false when it is gone.
bool Write_Console_Units(void* console, const std::u16string& text);

// Writes the UTF-8 text to the console in pieces that end before an escape
// sequence (Console_Pieces); WriteConsoleW waits for the console as long as
// it takes (a selection holds it). False when it is gone.
bool Write_Console_Text(void* console, const std::string& utf8);

// Writes all the bytes to a pipe or file; false when not all went out.
bool Write_Handle_Bytes(void* handle, const char* bytes, size_t size);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_WINDOWS_CONSOLE_OUTPUT_H_

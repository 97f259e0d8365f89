// Plain text on the standard output and error, and on the program's own
// console before the screen is taken: messages, and the questions of a
// program that Windows started in a console of its own (a double-click in
// File Explorer, a folder dropped onto the program), whose window closes as
// the program ends. Text is UTF-8; a Windows console gets it as UTF-16,
// whatever its code page. POSIX and Windows each have their own.
#ifndef WIRLO_PLATFORM_PLAIN_CONSOLE_H_
#define WIRLO_PLATFORM_PLAIN_CONSOLE_H_

#include <string>

namespace wirlo {

// Writes the text to standard output or standard error; false when not all
// of it went out.
bool Write_Standard_Output(const std::string& text);
bool Write_Standard_Error(const std::string& text);

// True when the program is the only one in its console, which it reads
// from: no shell waits in it, and the window closes when the program ends.
// Never on POSIX, whose terminals belong to a shell.
bool Owns_Console();

// Writes the question to the console and reads one line typed there (or
// dropped onto the window), echoed and edited as the console does; the line
// without its end. False when none can be read (the input is no console, or
// it ended).
bool Ask_Console_Line(const std::string& question, std::string& line);

// Writes the prompt and waits for a key on the console; at once when the
// input is no console.
void Wait_For_Console_Key(const std::string& prompt);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_PLAIN_CONSOLE_H_

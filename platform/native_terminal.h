// The terminal or console of this process (standard input and output) as a
// terminal session, for a companion program that shows a screen of its own
// (the photo viewer). POSIX and Windows each have their own.
#ifndef WIRLO_PLATFORM_NATIVE_TERMINAL_H_
#define WIRLO_PLATFORM_NATIVE_TERMINAL_H_

#include <memory>

#include "platform/terminal_session.h"

namespace wirlo {

// Untouched until Start(); restored when it goes.
std::unique_ptr<TerminalSession> Native_Terminal(const TerminalStyle& style);

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_NATIVE_TERMINAL_H_

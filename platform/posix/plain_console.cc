/*
 * Writes text to the standard streams and gives fixed answers for console ownership and prompts;
 * waiting for a key returns at once.
 */
#include "platform/plain_console.h"

#include <cstdio>

namespace wirlo {

namespace {

bool Write_All(std::FILE* stream, const std::string& text) {
  // Flushed at once, so an error hidden by buffering is reported to this caller.
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

bool Write_Standard_Output(const std::string& text) { return Write_All(stdout, text); }

bool Write_Standard_Error(const std::string& text) { return Write_All(stderr, text); }

bool Owns_Console() { return false; }

bool Ask_Console_Line(const std::string&, std::string&) { return false; }

void Wait_For_Console_Key(const std::string&) {}

}  // namespace wirlo

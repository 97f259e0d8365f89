/*
 * Joins an argument vector into one command line, and splits such a line into arguments again.
 * Both directions hold back a run of backslashes as a count until the next character shows whether
 * a quote follows. The splitter takes the program's name first, by simpler rules, and then loops
 * over the other arguments.
 */
#include "platform/command_line.h"

namespace wirlo {

std::string Windows_Command_Line(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& arg : argv) {
    if (!line.empty()) line.push_back(' ');
    // An empty argument has to be written as "", or it would vanish between the blanks.
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
      line += arg;
      continue;
    }
    // Backslashes count only before a quote: there each is doubled, and the
    // quote itself escaped.
    line.push_back('"');
    size_t backslashes = 0;
    for (char c : arg) {
      if (c == '\\') {
        ++backslashes;
        continue;
      }
      // One backslash and a quote make the count 3: three backslashes go out before the quote, and
      // the splitter reads them as one backslash and a literal quote.
      if (c == '"') backslashes = backslashes * 2 + 1;
      line.append(backslashes, '\\');
      backslashes = 0;
      line.push_back(c);
    }
    // The closing quote follows, so a trailing run is doubled to keep that quote from being
    // escaped.
    line.append(backslashes * 2, '\\');
    line.push_back('"');
  }
  return line;
}

std::vector<std::string> Split_Windows_Command_Line(const std::string& line) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string> args;
  size_t i = 0;
  // The program's name: no escapes in it.
  std::string name;
  if (i < line.size() && line[i] == '"') {
    for (++i; i < line.size() && line[i] != '"'; ++i) name.push_back(line[i]);
    if (i < line.size()) ++i;
  } else {
    for (; i < line.size() && !blank(line[i]); ++i) name.push_back(line[i]);
  }
  // Added even when empty, so the result has at least one element.
  args.push_back(name);
  while (i < line.size() && blank(line[i])) ++i;

  while (i < line.size()) {
    std::string arg;
    bool quoted = false;
    size_t backslashes = 0;
    for (; i < line.size() && (quoted || !blank(line[i])); ++i) {
      const char c = line[i];
      if (c == '\\') {
        ++backslashes;
        continue;
      }
      if (c != '"') {
        arg.append(backslashes, '\\');
        backslashes = 0;
        arg.push_back(c);
        continue;
      }
      arg.append(backslashes / 2, '\\');
      const bool literal = backslashes % 2 == 1;
      backslashes = 0;
      if (literal) {
        arg.push_back('"');
      } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        arg.push_back('"');  // "" inside quotes
        quoted = false;
        ++i;
      } else {
        quoted = !quoted;
      }
    }
    arg.append(backslashes, '\\');
    args.push_back(arg);
    while (i < line.size() && blank(line[i])) ++i;
  }
  return args;
}

}  // namespace wirlo

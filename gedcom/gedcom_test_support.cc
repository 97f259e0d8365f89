/*
 * Reads files and folders back for tests and looks for lines that break the GEDCOM length limit.
 */
#include "gedcom/gedcom_test_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gedcom/gedcom_text.h"

namespace wirlo {

std::string Read_Whole_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Long_Line(const std::string& gedcom) {
  size_t start = 0, number = 1;
  for (; start < gedcom.size(); ++number) {
    size_t end = gedcom.find('\n', start);
    // The line feed counts: 254 bytes and a feed make 255 and pass, 255 and a feed do not.
    if (end == std::string::npos || end + 1 - start > Gedcom_Line_Limit)
      return "line " + std::to_string(number) + ": " + gedcom.substr(start, 300);
    start = end + 1;
  }
  return std::string();
}

std::vector<std::string> Folder_Names(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error argument, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(path, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace wirlo

#include "shell/settings.h"

#include <cstdint>

#include "platform/path_name.h"

namespace wirlo {

namespace {

// Reads a file as DOS text mode does: CR LF comes as one LF, Ctrl-Z ends it.
class DosTextReader {
 public:
  explicit DosTextReader(ReadHandle& file) : file_(file) {}

  // The next character, or -1 at the end of the file.
  int Next() {
    int ch = Next_Byte();
    if (ch == '\r') {
      int after = Next_Byte();
      if (after == '\n') return '\n';
      if (after >= 0) --offset_;  // a lone CR stays a CR
    }
    return ch;
  }

 private:
  int Next_Byte() {
    if (ended_) return -1;
    uint8_t byte;
    size_t got;
    if (!file_.Read_At(offset_, &byte, 1, got).Ok() || got != 1 || byte == 0x1A) {
      ended_ = true;
      return -1;
    }
    ++offset_;
    return byte;
  }

  ReadHandle& file_;
  uint32_t offset_ = 0;
  bool ended_ = false;
};

// False when the file cannot be opened; settings are then left as they are.
bool Read_Settings_File(FileSystem& files, const std::string& name, Settings& settings) {
  ReadHandle file(files, name);
  if (!file.Is_Open()) return false;
  DosTextReader reader(file);
  for (int& value : settings.Values) value = reader.Next();
  return true;
}

}  // namespace

std::string Settings_File_Name(const std::string& program_path) {
  size_t name_start = File_Name_Start(program_path);
  size_t length = program_path.size() - name_start;
  if (length >= 4 && program_path[program_path.size() - 4] == '.')
    return program_path.substr(0, program_path.size() - 3) + "PRM";
  return program_path + ".PRM";
}

Settings Read_Settings(FileSystem& files, const std::string& program_path,
                       const std::string& user_file) {
  Settings settings;
  if (!Read_Settings_File(files, Settings_File_Name(program_path), settings) && !user_file.empty())
    Read_Settings_File(files, user_file, settings);
  return settings;
}

}  // namespace wirlo

#include "shell/settings.h"

#include <cstdint>
#include <iterator>

#include "platform/ascii_fold.h"
#include "platform/path_name.h"

namespace wirlo {

namespace {

// Reads a file as DOS text mode does: CR LF comes as one LF, Ctrl-Z ends it.
class DosTextReader {
 public:
  explicit DosTextReader(ReadHandle& file) : file_(file) {}

  // The next character, or -1 at the end of the file.
  int Next() {
    if (offset_ >= Read_Limit) return -1;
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

  // A settings file is a few lines; one that is not is read no further.
  static constexpr uint32_t Read_Limit = 4096;

  ReadHandle& file_;
  uint32_t offset_ = 0;
  bool ended_ = false;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// One "name=value" line; any other line, an unknown name or a value the
// option does not know leave the settings as they are.
void Take_Option(std::string_view line, Settings& settings) {
  size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  std::string_view name = Trimmed(line.substr(0, equals));
  std::string_view value = Trimmed(line.substr(equals + 1));
  LogEncoding encoding;
  if (Equal_Ignoring_Case(name, "log-encoding") && Parse_Log_Encoding(value, encoding))
    settings.Log_Encoding = encoding;
}

// The options on the lines after the first one, which holds the nine
// characters; a first line that never ends holds no options after it.
void Read_Options(std::string_view text, Settings& settings) {
  size_t end = text.find('\n');
  while (end != std::string_view::npos) {
    size_t start = end + 1;
    end = text.find('\n', start);
    Take_Option(text.substr(start, end == std::string_view::npos ? end : end - start), settings);
  }
}

// False when the file cannot be opened; settings are then left as they are.
bool Read_Settings_File(FileSystem& files, const std::string& name, Settings& settings) {
  ReadHandle file(files, name);
  if (!file.Is_Open()) return false;
  // Read once: the nine characters are the first ones, whatever the lines.
  std::string text;
  DosTextReader reader(file);
  for (int ch = reader.Next(); ch >= 0; ch = reader.Next()) text.push_back(static_cast<char>(ch));
  for (size_t i = 0; i < std::size(settings.Values); ++i)
    settings.Values[i] = i < text.size() ? static_cast<uint8_t>(text[i]) : -1;
  Read_Options(text, settings);
  return true;
}

}  // namespace

bool Parse_Log_Encoding(std::string_view value, LogEncoding& encoding) {
  if (Equal_Ignoring_Case(value, "utf-8")) {
    encoding = LogEncoding::Utf8;
  } else if (Equal_Ignoring_Case(value, "cp437")) {
    encoding = LogEncoding::Cp437;
  } else {
    return false;
  }
  return true;
}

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

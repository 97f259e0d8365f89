// The settings file of any bytes, beside a program of any name: the nine
// values are the file's first nine characters as DOS text mode reads them
// (CR LF as LF, Ctrl-Z the end), -1 from the end on.
//
// Input: the program path (length-led), then the settings file.
#include "fuzz/fuzz_support.h"
#include "shell/settings.h"

namespace wirlo {
namespace {

// The file's characters as DOS text mode gives them.
std::vector<int> Text_Mode(const std::string& bytes) {
  std::vector<int> chars;
  for (size_t i = 0; i < bytes.size() && bytes[i] != '\x1A'; ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    chars.push_back(static_cast<uint8_t>(bytes[i]));
  }
  return chars;
}

}  // namespace
}  // namespace wirlo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wirlo;
  FuzzInput input(data, size);
  std::string path = input.Piece();
  std::string file = input.Rest();

  FakeFileSystem files;
  std::string name = Settings_File_Name(path);
  Fuzz_Check(name.size() >= 3 && name.compare(name.size() - 3, 3, "PRM") == 0,
             "a settings name not ending in PRM");
  files.Put(name, file);
  Settings settings = Read_Settings(files, path);
  std::vector<int> expected = Text_Mode(file);
  for (size_t i = 0; i < 9; ++i) {
    int want = i < expected.size() ? expected[i] : -1;
    Fuzz_Check(settings.Values[i] == want, "a setting differs from the file's character");
  }
  Fuzz_Check(files.Open_Handles() == 0, "a handle left open");

  // Without the file, every value is 0.
  FakeFileSystem none;
  Settings absent = Read_Settings(none, path);
  for (int v : absent.Values) Fuzz_Check(v == 0, "a setting without a settings file");
  return 0;
}

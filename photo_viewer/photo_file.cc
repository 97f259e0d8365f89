#include "photo_viewer/photo_file.h"

namespace wirlo {

std::string Photo_Name_From_Argument(const std::string& argument) {
  if (!argument.empty() && argument[0] == '~') return argument.substr(1);
  return argument;
}

int Load_Photo(const std::string& name, Picture& picture, std::string& reason) {
  std::string path;
  if (Find_Photo_File(name, path) != 0) {
    reason = "file not found";
    return 1;
  }
  std::string bytes;
  if (Read_Photo_File(path, bytes, reason) != 0) return 1;
  return Decode_Picture(bytes, picture, reason);
}

}  // namespace wirlo

/*
 * Turns a photo name into a decoded picture in three steps: find the path, read the bytes, decode
 * them. Each step returns 0 or 1, and Load_Photo stops at the first failure, passing on a reason
 * fit to show the user.
 */
#include "photo_viewer/photo_file.h"

#include <cstdint>
#include <memory>

#include "platform/files.h"
#include "platform/native_services.h"
#include "platform/status.h"

namespace wirlo {

namespace {

std::string Read_Failure(const Status& failed) {
  if (failed.Kind == Fault::Not_Regular) return "not a picture file";
  return "cannot read file (" + failed.Message + ")";
}

}  // namespace

int Find_Photo_File(const std::string& name, std::string& path) {
  // An empty name counts as not found without a search; path is set only on success.
  std::string found = name.empty() ? "" : Find_Dos_Name(name);
  if (found.empty()) return 1;
  path = found;
  return 0;
}

int Read_Photo_File(const std::string& path, std::string& bytes, std::string& reason) {
  bytes.clear();
  std::unique_ptr<FileSystem> files = Native_File_System();
  ReadHandle file(*files, path);
  if (!file.Is_Open()) {
    reason = Read_Failure(file.Open_Status());
    return 1;
  }
  int64_t length = -1;
  Status measured = file.Length(length);
  if (!measured.Ok()) {
    reason = Read_Failure(measured);
    return 1;
  }
  // Checked before the resize, so an oversized file costs no memory.
  if (length > Max_Photo_File_Bytes) {
    reason = "file too large";
    return 1;
  }
  bytes.resize(static_cast<size_t>(length));
  size_t got = 0;
  Status read = file.Read_At(0, &bytes[0], bytes.size(), got);
  if (!read.Ok()) {
    reason = Read_Failure(read);
    // Drops the zero-filled buffer, so a failed read leaves no bytes behind.
    bytes.clear();
    return 1;
  }
  bytes.resize(got);  // shrank while being read
  return 0;
}

std::string Photo_Name_From_Argument(const std::string& argument) {
  // Only one tilde goes: "~~A.GIF" becomes "~A.GIF".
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

// Files as a companion program writes them: which file a path or standard
// output is (so that a database file is never written over), whether a path
// is a folder, and an output file that is checked before it is emptied.
// POSIX and Windows each have their own implementation.
#ifndef WIRLO_PLATFORM_OUTPUT_FILE_H_
#define WIRLO_PLATFORM_OUTPUT_FILE_H_

#include <cstdint>
#include <string>

namespace wirlo {

// Equal for two names of one file (or folder).
struct FileIdentity {
  uint64_t Volume = 0;
  uint64_t Index = 0;
  bool operator==(const FileIdentity& other) const {
    return Volume == other.Volume && Index == other.Index;
  }
};

// The identity of the existing file or folder at path, links followed;
// false when there is none.
bool Identity_Of_Path(const std::string& path, FileIdentity& id);
// The file standard output is; false when it is no file (a terminal, a pipe).
bool Identity_Of_Standard_Output(FileIdentity& id);
// "" when path is a folder, else what is wrong ("not a folder", or why it
// cannot be looked at).
std::string Folder_Problem(const std::string& path);
bool Standard_Error_Is_Terminal();

// A file written from the start: standard output, or a named file that is
// opened without emptying it until the caller has checked what it is.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();  // closes
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Standard output, written as bytes (no line-end translation).
  void Use_Standard_Output();
  // Opens path for writing, creating it when it does not exist, leaving its
  // bytes as they are. False with the reason.
  bool Open(const std::string& path, std::string& reason);
  bool Identity(FileIdentity& id) const;
  // A regular file (not a device, pipe or terminal).
  bool Is_Regular() const;
  // Empties the opened file. False with the reason.
  bool Empty(std::string& reason);
  // Writes all the bytes. False with the reason.
  bool Write(const std::string& bytes, std::string& reason);
  // Closes a named file (standard output stays open). False with the reason.
  bool Close(std::string& reason);
  // Closes and deletes a named file.
  void Remove();

 private:
  std::string path_;
  intptr_t handle_ = -1;  // a descriptor, or a Windows HANDLE
  bool standard_output_ = false;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_OUTPUT_FILE_H_

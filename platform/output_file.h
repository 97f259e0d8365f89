// Files as a companion program writes them: which file a path or standard
// output is (so that a database file is never written over), whether a path
// is a folder, and an output file that is checked before it is emptied.
// POSIX and Windows each have their own implementation.
#ifndef WIRLO_PLATFORM_OUTPUT_FILE_H_
#define WIRLO_PLATFORM_OUTPUT_FILE_H_

#include <cstdint>
#include <string>

#include "platform/file_identity.h"
#include "platform/status.h"

namespace wirlo {

// The identity of the existing file or folder at path, links followed;
// false when there is none.
bool Identity_Of_Path(const std::string& path, FileIdentity& id);
// The file standard output is; false when it is no file (a terminal, a pipe).
bool Identity_Of_Standard_Output(FileIdentity& id);
// Ok when path is a folder; else Not_Regular ("not a folder") or why it
// cannot be looked at.
Status Check_Folder(const std::string& path);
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
  // bytes as they are.
  Status Open(const std::string& path);
  bool Identity(FileIdentity& id) const;
  // A regular file (not a device, pipe or terminal).
  bool Is_Regular() const;
  // Empties the opened file.
  Status Empty();
  // Writes all the bytes.
  Status Write(const std::string& bytes);
  // Closes a named file (standard output stays open).
  Status Close();
  // Closes and deletes a named file.
  void Remove();

 private:
  std::string path_;
  intptr_t handle_ = -1;  // a descriptor, or a Windows HANDLE
  bool standard_output_ = false;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_OUTPUT_FILE_H_

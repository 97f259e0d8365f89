// The files of one database folder, read-only: a bare name is found in
// that folder as DOS found it (the exact name, else the one entry equal to
// it ignoring case), and nothing can be created or written through it.
#ifndef WIRLO_GEDCOM_GEDCOM_FILES_H_
#define WIRLO_GEDCOM_GEDCOM_FILES_H_

#include <string>

#include "platform/files.h"
#include "platform/posix_files.h"

namespace wirlo {

class FolderFiles : public FileSystem {
 public:
  explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}

  // The path a bare name leads to in the folder, or "" when none.
  std::string Path_Of(const std::string& name) const;
  // Why the file a bare name leads to cannot be read: "" when it is a
  // regular file (or a link to one) that opens and reads, else the reason
  // ("No such file or directory", "Is a directory", "not a regular file").
  // Opened without waiting, so a FIFO cannot hold the program.
  std::string Unreadable_Reason(const std::string& name) const;

  int Open_Read(const std::string& name) override { return files_.Open_Read(In_Folder(name)); }
  int64_t File_Length(int handle) override { return files_.File_Length(handle); }
  int64_t Read_At(int handle, uint32_t offset, void* buffer, size_t count) override {
    return files_.Read_At(handle, offset, buffer, count);
  }
  void Close(int handle) override { files_.Close(handle); }
  bool Exists(const std::string& name) override { return files_.Exists(In_Folder(name)); }
  bool Same_File(const std::string& a, const std::string& b) override {
    return files_.Same_File(In_Folder(a), In_Folder(b));
  }
  // Always null: the database folder is never written.
  std::unique_ptr<TextFile> Create_Text(const std::string&) override { return nullptr; }

 private:
  std::string In_Folder(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_;
  PosixFileSystem files_;
};

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_FILES_H_

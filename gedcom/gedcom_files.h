// The files of one database folder, read-only: a bare name is found in
// that folder as DOS found it (the exact name, else the one entry equal to
// it ignoring case), and nothing can be created or written through it.
#ifndef WIRLO_GEDCOM_GEDCOM_FILES_H_
#define WIRLO_GEDCOM_GEDCOM_FILES_H_

#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/status.h"

namespace wirlo {

class FolderFiles : public ForwardingFileSystem {
 public:
  // files must outlive this.
  FolderFiles(std::string folder, FileSystem& files)
      : ForwardingFileSystem(files), folder_(std::move(folder)) {}

  // The path a bare name leads to in the folder, or "" when none.
  std::string Path_Of(const std::string& name) const;
  // Whether the file a bare name leads to can be read: ok when it is a
  // regular file (or a link to one) that opens and reads, else why not
  // ("No such file or directory", "Is a directory", "not a regular file").
  // Opened without waiting, so a FIFO cannot hold the program.
  Status Check_Readable(const std::string& name) const;

  Status Open_Read(const std::string& name, int& handle) override {
    return Target().Open_Read(In_Folder(name), handle);
  }
  bool Exists(const std::string& name) override { return Target().Exists(In_Folder(name)); }
  bool Same_File(const std::string& a, const std::string& b) override {
    return Target().Same_File(In_Folder(a), In_Folder(b));
  }
  // Always refused: the database folder is never written.
  Status Create_Text(const std::string&, std::unique_ptr<TextFile>& file) override {
    file.reset();
    return Failure(Fault::Permission, "the database folder is only read");
  }

 private:
  std::string In_Folder(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_;
};

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_FILES_H_

// The files of one database folder, read-only: names are found in that
// folder as DOS found them (the exact name, else the one entry equal to it
// ignoring case), and nothing can be created or written through it.
#ifndef WIRLO_TOOLS_GEDCOM_GEDCOM_FILES_H_
#define WIRLO_TOOLS_GEDCOM_GEDCOM_FILES_H_

#include <map>
#include <string>

#include "platform/files.h"

namespace wirlo {

class FolderFiles : public FileSystem {
 public:
  explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}
  ~FolderFiles() override;

  // The path a name leads to in the folder, or "" when none (errno set).
  std::string Path_Of(const std::string& name) const;

  int Open_Read(const std::string& name) override;
  int64_t File_Length(int handle) override;
  int64_t Read_At(int handle, uint32_t offset, void* buffer, size_t count) override;
  void Close(int handle) override;
  bool Exists(const std::string& name) override;
  bool Same_File(const std::string& a, const std::string& b) override;
  // Always null: the database folder is never written.
  std::unique_ptr<TextFile> Create_Text(const std::string& name) override;

 private:
  std::string folder_;
};

}  // namespace wirlo

#endif  // WIRLO_TOOLS_GEDCOM_GEDCOM_FILES_H_

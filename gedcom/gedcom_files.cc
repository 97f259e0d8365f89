#include "gedcom/gedcom_files.h"

#include <cerrno>
#include <cstring>

namespace wirlo {

std::string FolderFiles::Path_Of(const std::string& name) const {
  return Find_Dos_Name(In_Folder(name));
}

std::string FolderFiles::Unreadable_Reason(const std::string& name) const {
  std::string path = Path_Of(name);
  if (path.empty()) return std::strerror(ENOENT);
  return wirlo::Unreadable_Reason(path);
}

}  // namespace wirlo

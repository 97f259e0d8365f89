#include "gedcom/gedcom_files.h"

#include "platform/native_services.h"

namespace wirlo {

std::string FolderFiles::Path_Of(const std::string& name) const {
  return Find_Dos_Name(In_Folder(name));
}

Status FolderFiles::Check_Readable(const std::string& name) const {
  // A name that leads nowhere is looked at as it is, for the system's reason.
  std::string path = Path_Of(name);
  return wirlo::Check_Readable(path.empty() ? In_Folder(name) : path);
}

}  // namespace wirlo

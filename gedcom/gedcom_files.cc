#include "gedcom/gedcom_files.h"

namespace wirlo {

std::string FolderFiles::Path_Of(const std::string& name) const {
  return Find_Dos_Name(In_Folder(name));
}

}  // namespace wirlo

/*
 * Compares the last part of a path with a list of names.
 */
#include "platform/protected_names.h"

#include "platform/ascii_fold.h"

namespace wirlo {

std::string_view Last_Path_Part(std::string_view path) {
  // A path ending in a separator, such as "logs/", gives an empty part.
  size_t cut = path.find_last_of("/\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

const std::string* Protected_Name_Of(std::string_view path, const std::vector<std::string>& names) {
  std::string_view last = Last_Path_Part(path);
  for (const std::string& name : names)
    if (Equal_Ignoring_Case(last, name)) return &name;
  // A match above points into names, so it lives no longer than that vector's elements.
  return nullptr;
}

}  // namespace wirlo

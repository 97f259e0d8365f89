// DOS names found on a system whose names keep their case: the entry spelt
// exactly as the name first, else the one entry of the folder equal to it
// ignoring the case of A to Z. When several entries equal it ignoring case
// and none exactly, the name finds none: no one of them is more its own
// than the others, and taking one would depend on the order of a listing.
#ifndef WIRLO_PLATFORM_DOS_NAME_H_
#define WIRLO_PLATFORM_DOS_NAME_H_

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wirlo {

// The entry a name finds among a folder's entries, offered one at a time.
class DosNameMatch {
 public:
  explicit DosNameMatch(std::string_view name) : name_(name) {}

  void Offer(std::string_view entry);
  // The entry found: the name itself when offered, else the only entry
  // equal to it ignoring case; "" when none or several.
  std::string Found() const;

 private:
  std::string name_;
  bool exact_ = false;
  int case_blind_ = 0;
  std::string last_;  // the last entry equal ignoring case
};

// The entries of one folder, read once, in which names are then found as
// DosNameMatch finds them, without another look at the folder.
class DosNameIndex {
 public:
  void Add(std::string entry);
  void Clear() { by_fold_.clear(); }
  // The entry the name finds among those added: DosNameMatch::Found.
  std::string Find(std::string_view name) const;

 private:
  // Entries by their A-Z folded form.
  std::unordered_map<std::string, std::vector<std::string>> by_fold_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_DOS_NAME_H_

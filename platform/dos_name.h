// DOS names found on a system whose names keep their case: the entry spelt
// exactly as the name first, else the one entry of the folder equal to it
// ignoring the case of A to Z. When several entries equal it ignoring case
// and none exactly, the name finds none: no one of them is more its own
// than the others, and taking one would depend on the order of a listing.
#ifndef WIRLO_PLATFORM_DOS_NAME_H_
#define WIRLO_PLATFORM_DOS_NAME_H_

#include <string>
#include <string_view>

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

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_DOS_NAME_H_

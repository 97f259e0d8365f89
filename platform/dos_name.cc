#include "platform/dos_name.h"

#include "platform/ascii_fold.h"

namespace wirlo {

void DosNameMatch::Offer(std::string_view entry) {
  if (entry == name_) {
    exact_ = true;
  } else if (Equal_Ignoring_Case(entry, name_)) {
    ++case_blind_;
    last_.assign(entry);
  }
}

std::string DosNameMatch::Found() const {
  if (exact_) return name_;
  return case_blind_ == 1 ? last_ : std::string();
}

}  // namespace wirlo

#include "paf/family_scan.h"

#include <string>

#include "paf/individual.h"
#include "paf/marriage.h"

namespace wirlo {

int List_Children(PafDatabase& db, uint16_t mrin) {
  int count = 0;
  Couple parents;
  Load_Couple(db, mrin, parents);
  const uint16_t husband = parents.Husband_RIN;
  const uint16_t wife = parents.Wife_RIN;
  uint32_t last = db.RIN_Count == 0 ? 0 : db.RIN_Count - 1u;
  // Every individual in turn, in a view of the scan's own.
  RinView child;
  for (uint32_t r = 1; r <= db.RIN_Count; ++r) {
    uint16_t rin = static_cast<uint16_t>(r);
    bool read = Resolve_RIN_Into(db, rin, child).Ok();
    db.host.Show_Progress(r - 1, last);
    if (!read || child.Parent_MRIN == 0) continue;
    Couple of;
    Load_Couple(db, child.Parent_MRIN, of);
    const uint16_t h = of.Husband_RIN;
    const uint16_t w = of.Wife_RIN;
    // Couples are compared by their RINs, not by MRIN; a parent not
    // recorded (RIN 0) matches nothing, so a couple lacking one has no full
    // children.
    const char* lead;
    if (h == husband && w == wife && h != 0 && w != 0)
      lead = "     ";
    else if ((h == husband && h != 0) || (w == wife && w != 0))
      lead = " {\xAB} ";
    else
      continue;
    db.host.Print_Line(std::string(lead) + child.Full_Name + " {" + std::to_string(rin) + "}");
    ++count;
  }
  return count;
}

}  // namespace wirlo

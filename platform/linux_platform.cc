/*
 * Sets the four protected names after the member services are built.
 */
#include "platform/linux_platform.h"

namespace wirlo {

LinuxPlatform::LinuxPlatform() {
  files.Protected_Names = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "NOTES2.DAT"};
}

}  // namespace wirlo

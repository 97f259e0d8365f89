/*
 * Forms the settings file's path from two environment variables; getenv gives null for an unset
 * one.
 */
#include "platform/user_settings.h"

#include <cstdlib>

namespace wirlo {

std::string User_Settings_File() {
  return Xdg_Settings_File(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

const char* const User_Settings_Place =
    "$XDG_CONFIG_HOME/wirlo/wirlo.PRM (~/.config/wirlo/wirlo.PRM)";

}  // namespace wirlo

/*
 * Builds the settings file's path from environment values handed in as arguments, reading neither
 * the environment nor the disk.
 */
#include "platform/user_settings.h"

namespace wirlo {

std::string Xdg_Settings_File(const char* xdg_config_home, const char* home) {
  std::string folder;
  if (xdg_config_home != nullptr && xdg_config_home[0] == '/')
    folder = xdg_config_home;
  else if (home != nullptr && home[0] != '\0')
    folder = std::string(home) + "/.config";
  else
    return std::string();
  // The folder cannot be empty here, so back() is defined; "/cfg" and "/cfg/" both lead to
  // /cfg/wirlo/wirlo.PRM.
  if (folder.back() != '/') folder += '/';
  return folder + "wirlo/wirlo.PRM";
}

std::string App_Data_Settings_File(const char* appdata) {
  if (appdata == nullptr || appdata[0] == '\0') return std::string();
  std::string folder = appdata;
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  return folder + "Wirlo\\wirlo.PRM";
}

}  // namespace wirlo

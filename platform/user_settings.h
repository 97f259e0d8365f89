// The user's own settings file, read when there is none beside the program,
// in the place each system keeps such files: $XDG_CONFIG_HOME/wirlo/wirlo.PRM
// (~/.config/wirlo/wirlo.PRM) on POSIX, %APPDATA%\Wirlo\wirlo.PRM on
// Windows, so that a program under Program Files needs no administrator to
// be set up. The rules are plain code, tested on both builds; the system's
// file reads the environment.
#ifndef WIRLO_PLATFORM_USER_SETTINGS_H_
#define WIRLO_PLATFORM_USER_SETTINGS_H_

#include <string>

namespace wirlo {

// $XDG_CONFIG_HOME/wirlo/wirlo.PRM, or ~/.config/wirlo/wirlo.PRM when that
// variable is unset or not an absolute path; "" when HOME is unset too.
// Either argument may be null.
std::string Xdg_Settings_File(const char* xdg_config_home, const char* home);
// %APPDATA%\Wirlo\wirlo.PRM; "" when APPDATA is unset or empty (may be null).
std::string App_Data_Settings_File(const char* appdata);

// The system's own, from this process's environment; "" when it names none.
std::string User_Settings_File();
// The place as the help names it.
extern const char* const User_Settings_Place;

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_USER_SETTINGS_H_

#include "shell/wirlo.h"

#include "console/frames.h"
#include "console/stop_request.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "screens/info_screens.h"
#include "shell/command_loop.h"
#include "shell/settings.h"

namespace wirlo {

namespace {

void Offer_Instructions(RunContext& app) {
  Console& console = app.console;
  Draw_Right_Title_Bar(console, Banner_Text);
  Write_At(console, 4, 2, "Would you like instructions? (y/n): ");
  int key = Wait_Key(console);
  if (key != 'y' && key != 'Y') return;
  Show_Cheat_Sheet(console);
  Show_Release_Notes(console);
  Show_Research_Interests(console);
  Show_Inside_Screen(console);
  Show_Classifieds(console);
}

void Start_Up(RunContext& app, const std::string& program_path,
              const std::string& user_settings_file, std::optional<LogEncoding> log_encoding) {
  Setup_Screen(app.console);
  app.settings = Read_Settings(app.platform.files, program_path, user_settings_file);
  app.report.Log_Encoding = log_encoding.value_or(app.settings.Log_Encoding);
  if (!Setting_Is(app.settings.Skip_Welcome(), 'y')) Show_Welcome_Screen(app.console);
  if (!Setting_Is(app.settings.Skip_Instructions(), 'y')) Offer_Instructions(app);
  if (Setting_Is(app.settings.Wait_At_Start(), 'w')) app.report.Wait_Mode = true;
  Take_Record_Counts(app.db);
}

// After a stop signal nothing may wait for a key: the keyboard need not
// have seen the signal and could block. The log is closed first then: the
// system may end the program at any moment (a closing console window gives
// it five seconds), and drawing on a console that is going away can hold
// it that long.
void Shut_Down(RunContext& app, bool signalled) {
  // Lines still buffered go out while the normal screen is up, so a failed
  // write can still be reported; after that nothing is written any more.
  if (!signalled) {
    try {
      Flush_Log(app.report);
    } catch (const StopRequest&) {
    }
  }
  app.console.Before_Key_Wait = nullptr;
  if (signalled && app.report.Log_Opened) Close_Log(app.report);
  Restore_Screen(app.console);
  Say_Goodbye(app.console, !signalled);
  Release_Name_Table(app.db);
  Release_Couple_Table(app.db);
  if (!signalled && app.report.Log_Opened) Close_Log(app.report);
}

}  // namespace

int Run_Wirlo(RunContext& app, const std::string& program_path,
              const std::string& user_settings_file, std::optional<LogEncoding> log_encoding) {
  int status = 0;
  bool signalled = false;
  try {
    Start_Up(app, program_path, user_settings_file, log_encoding);
    Run_Command_Loop(app);
  } catch (const StopRequest& stop) {
    // The end of input leaves as X does; a stop signal is handed back to
    // main to re-raise after the terminal is restored.
    signalled = stop.Signal != 0;
    if (signalled) status = 128 + stop.Signal;
  }
  Shut_Down(app, signalled);
  return status;
}

}  // namespace wirlo

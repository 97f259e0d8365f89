#include "shell/command_loop.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "console/frames.h"
#include "paf/name_table.h"
#include "platform/ascii_fold.h"
#include "platform/cp437.h"
#include "platform/path_name.h"
#include "platform/protected_names.h"
#include "reports/export_menu.h"
#include "reports/mrin_menu.h"
#include "reports/note_menu.h"
#include "reports/photos.h"
#include "reports/report_text.h"
#include "reports/rin_menu.h"
#include "screens/info_screens.h"

namespace wirlo {

namespace {

constexpr size_t Command_Length = 80;

bool Always(const RunContext&) { return true; }
bool Wait_Off(const RunContext& app) { return !app.report.Wait_Mode; }
bool Wait_On(const RunContext& app) { return app.report.Wait_Mode; }
bool Log_Off(const RunContext& app) { return !app.report.Log_Mode; }
bool Log_On(const RunContext& app) { return app.report.Log_Mode; }

void Help(RunContext& app) { Show_Cheat_Sheet(app.console); }

void Routing_Test(RunContext& app) {
  Print_Line(app.report, "~s~~s~This one goes just to the screen");
  Print_Line(app.report, "~o~~o~This one goes just to the output file");
  Print_Line(app.report, "~x~~x~This one goes to both");
  Print_Line(app.report, "This one goes to both (default)");
  Wait_Key(app.console);
  Clear_Report_Area(app.report);
  if (Ask_Yes_No(app.console, "Prompt?"))
    Show_Message(app.console, "You Pressed Y");
  else
    Show_Message(app.console, "You Did NOT Press Y");
}

void Wait_Command(RunContext& app) {
  app.report.Wait_Mode = true;
  Show_Error(app.console, "Display will pause when full");
}

void Nowait_Command(RunContext& app) {
  Show_Error(app.console, "Display will NOT pause when full");
  app.report.Wait_Mode = false;
}

// The log must never be one of the database files: this program only reads
// them. Their names are refused too while no such file exists, or the log
// would be read as that file from then on.
bool Is_PAF_File(FileSystem& files, const std::string& name) {
  const std::vector<std::string> names(std::begin(Database_Files), std::end(Database_Files));
  if (Protected_Name_Of(name, names)) return true;
  for (const char* paf : Database_Files)
    if (files.Same_File(name, paf)) return true;
  return false;
}

void Log_Command(RunContext& app) {
  ReportChannel& report = app.report;
  FileSystem& files = app.platform.files;
  // A name is asked for the first time, and again after a failed write
  // closed the log; after NOLOG the same file resumes.
  if (!report.Log_File) {
    std::string name, file_name;
    for (;;) {
      Ask_Text(app.console, "Enter LOG name");
      name = app.console.Reply_Text;
      report.Log_Name = name;
      // Typed in code page 437; the file system knows names in UTF-8, and
      // "~/" as the home folder.
      file_name = With_Home_Folder(Cp437_To_Utf8(name), app.Home_Folder);
      if (Is_PAF_File(files, file_name)) {
        Show_Error(app.console, "Error opening: " + name);
        return;
      }
      // Only a look: a file opened through a read handle counts as read by
      // this program and could not be replaced any more.
      if (!files.Exists(file_name)) break;
      Ask_Text(app.console, "LOG exists, replace? y/[n]");
      char first = app.console.Reply_Text.empty() ? '\0' : app.console.Reply_Text[0];
      if (first == 'y' || first == 'Y') break;
    }
    if (!Open_Log(report, files, app.platform.clock, name, file_name)) {
      Show_Error(app.console, "Error opening: " + name);
      return;
    }
    if (report.Log_Failed) return;  // the header could not be written; already shown
  }
  report.Log_Mode = true;
  Show_Message(app.console, "Logging Enabled/Resumed");
}

void Nolog_Command(RunContext& app) {
  app.report.Log_Mode = false;
  Show_Message(app.console, "Logging Disabled");
}

void Names_Listing(RunContext& app) {
  PafDatabase& db = app.db;
  Print_Line(app.report, "~o~ ");
  Print_Line(app.report, "~o~ ");
  Print_Line(app.report, "~o~ --------------- Names Listing --------------");
  long start = Elapsed_Seconds(app);
  Draw_Title_Bar(app.console, Banner_Text);
  uint32_t count = db.Name_Count;
  for (uint32_t i = 1; i <= count; ++i) {
    if (!Lookup_Name_Token(db, static_cast<uint16_t>(i)).Ok()) db.Name_Token.clear();
    Show_Progress(app.console, app.gauge, i - 1, count - 1);
    char line[80];
    std::snprintf(line, sizeof line, " Name_Pointer: %u   Name_Token: ", static_cast<unsigned>(i));
    Print_Line(app.report, line + db.Name_Token);
  }
  long end = Elapsed_Seconds(app);
  char summary[80];
  std::snprintf(summary, sizeof summary, "Total names: %u  Run Time: %ld Seconds",
                static_cast<unsigned>(count), end - start);
  Print_Line(app.report, "~o~ ------------ End of Names Listing ----------");
  Show_Message(app.console, summary);
  Clear_Report_Area(app.report);
}

void Invalid_Command(RunContext& app) {
  Show_Error(app.console, "Invalid Command: " + app.Command_Text);
}

struct Command {
  const char* Word;  // null: matches anything
  bool (*Applies)(const RunContext& app);
  void (*Run)(RunContext& app);  // null: leave the loop
};

// Looked up in order; a word whose condition fails falls through to the
// last row.
const Command Commands[] = {
    {"x", Always, nullptr},
    {"h", Always, Help},
    {"test", Always, Routing_Test},
    {"photo", Always, List_Photos},
    {"wait", Wait_Off, Wait_Command},
    {"nowait", Wait_On, Nowait_Command},
    {"log", Log_Off, Log_Command},
    {"nolog", Log_On, Nolog_Command},
    {"names", Always, Names_Listing},
    {"mrin", Always, Run_MRIN_Menu},
    {"export", Always, Run_Export_Menu},
    {"note", Always, Run_Note_Menu},
    {"rin", Always, Run_RIN_Menu},
    {nullptr, Always, Invalid_Command},
};

const Command& Find_Command(const RunContext& app) {
  for (const Command& command : Commands) {
    if (command.Word && app.Command_Text != command.Word) continue;
    if (command.Applies(app)) return command;
  }
  return Commands[sizeof Commands / sizeof Commands[0] - 1];
}

}  // namespace

std::string Main_Prompt(const ReportChannel& report) {
  return std::string("Enter RIN, MRIN, NOTE, H (help), ") +
         (report.Log_Mode ? "NOLOG, " : "LOG, ") + (report.Wait_Mode ? "NOWAIT, " : "WAIT, ") +
         "or X (exit): ";
}

void Run_Command_Loop(RunContext& app) {
  for (;;) {
    Draw_Title_Bar(app.console, Banner_Text);
    Write_At(app.console, 4, 2, Main_Prompt(app.report));
    Discard_Input(app.console);
    app.Command_Text = Lower_Case(Read_Line(app.console, Command_Length));
    const Command& command = Find_Command(app);
    if (!command.Run) return;
    command.Run(app);
  }
}

}  // namespace wirlo

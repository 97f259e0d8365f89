/*
 * Gets a program started outside a database into a folder that holds one. Ask_For_Database_Folder
 * turns each answer into a folder name with Answered_Folder, enters it, and then looks for the
 * files with Holds_Database. That check uses bare file names, so it must come after the folder is
 * entered.
 */
#include "shell/start_folder.h"

#include "paf/paf_database.h"
#include "platform/path_name.h"
#include "platform/plain_console.h"
#include "platform/working_folder.h"
#include "shell/command_line.h"

namespace wirlo {

const char* const Folder_Question =
    "\n"
    "Wirlo reports on a PAF 2 database: the files INDIV2.DAT, MARR2.DAT, NAME2.DAT\n"
    "and NOTES2.DAT. The folder it started in holds none of them.\n"
    "\n"
    "Type the folder of your PAF 2 database, or drag the folder from File Explorer\n"
    "onto this window, then press Enter. Press Enter alone to open the sample.\n"
    "\n"
    "Folder: ";

const char* const Key_To_Close = "\nPress any key to close this window.";

bool Holds_Database(FileSystem& files) {
  for (const char* name : Database_Files)
    if (files.Exists(name)) return true;
  return false;
}

std::string Answered_Folder(const std::string& answer, const std::string& program_path) {
  const char* const blanks = " \t";
  size_t first = answer.find_first_not_of(blanks);
  // The program path is cut after its last separator, so /opt/wirlo gives /opt/sample.
  if (first == std::string::npos)
    return program_path.substr(0, File_Name_Start(program_path)) + "sample";
  std::string folder = answer.substr(first, answer.find_last_not_of(blanks) - first + 1);
  // A lone quote is both first and last character; the size test keeps it from being stripped as a
  // pair.
  if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
    folder = folder.substr(1, folder.size() - 2);
  return folder;
}

int Ask_For_Database_Folder(FileSystem& files, const std::string& program_path) {
  if (Holds_Database(files)) return Start_Program;
  for (;;) {
    std::string answer;
    if (!Ask_Console_Line(Folder_Question, answer)) return 0;
    const std::string folder = Answered_Folder(answer, program_path);
    // An answer of just two quotes ends up here and is asked again; an empty one has already
    // become the sample folder.
    if (folder.empty()) continue;
    Status entered = Enter_Folder(folder);
    if (!entered.Ok()) {
      Write_Standard_Error("Cannot open " + folder + ": " + entered.Message + "\n");
      continue;
    }
    if (Holds_Database(files)) return Start_Program;
    Write_Standard_Error(folder + " holds none of the four files.\n");
  }
}

}  // namespace wirlo

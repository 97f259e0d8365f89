// The wirlo-gedcom command: its arguments, and the run that reads a PAF 2
// database folder and writes it as one GEDCOM file, reporting on standard
// error.
#ifndef WIRLO_GEDCOM_GEDCOM_CLI_H_
#define WIRLO_GEDCOM_GEDCOM_CLI_H_

#include <string>
#include <vector>

namespace wirlo {

// Exit statuses.
constexpr int Gedcom_Exit_Ok = 0;
constexpr int Gedcom_Exit_Failed = 1;   // unreadable database or output: nothing written
constexpr int Gedcom_Exit_Usage = 2;    // bad arguments: nothing written
constexpr int Gedcom_Exit_Damaged = 3;  // written, but damaged records or links were left out

struct GedcomOptions {
  std::string Folder = ".";
  std::string Output;  // "" = standard output
  bool Help = false;
  bool Version = false;
  std::string Media_Root;       // "" = pictures named by the database folder's absolute path
  bool Relative_Media = false;  // pictures named from the output's folder
  bool No_Media = false;        // pictures left out
};

extern const char* const Gedcom_Usage;

// The arguments after the program name. Returns "" when they are sound,
// else what is wrong with them.
std::string Parse_Gedcom_Arguments(const std::vector<std::string>& args, GedcomOptions& options);

// The whole program; returns the exit status.
int Run_Gedcom_Tool(const std::vector<std::string>& args);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_CLI_H_

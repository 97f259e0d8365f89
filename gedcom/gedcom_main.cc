// wirlo-gedcom: a PAF 2 database folder as one GEDCOM 5.5.1 file.
#include <string>
#include <vector>

#include "gedcom/gedcom_cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return wirlo::Run_Gedcom_Tool(args);
}

// wirlo-gedcom: a PAF 2 database folder as one GEDCOM 5.5.1 file.
#include "gedcom/gedcom_cli.h"
#include "platform/native_services.h"

int main(int argc, char** argv) {
  return wirlo::Run_Gedcom_Tool(wirlo::Program_Arguments(argc, argv));
}

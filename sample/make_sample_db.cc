// Writes the sample family's PAF files into the directory named by the
// first argument.
#include <cstdio>

#include "sample/sample_family.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample_db DIRECTORY\n");
    return 2;
  }
  if (!wirlo::Build_Sample_Family().Write_To_Directory(argv[1])) {
    std::fprintf(stderr, "make_sample_db: cannot write the files into %s\n", argv[1]);
    return 1;
  }
  return 0;
}

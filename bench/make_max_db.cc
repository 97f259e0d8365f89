// Writes the maximal benchmark database and its photo files into the
// directory named by the first argument, and says what it holds.
#include <cstdio>

#include "bench/max_database.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_max_db DIRECTORY\n");
    return 2;
  }
  wirlo::MaxDatabaseFacts facts;
  if (!wirlo::Write_Max_Database(argv[1], &facts)) {
    std::fprintf(stderr, "make_max_db: cannot write the files into %s\n", argv[1]);
    return 1;
  }
  std::printf(
      "tokens %u, notes %u over %u blocks, deleted RINs %u, deleted MRINs %u, divorced %u,\n"
      "children linked %u, large family MRIN %u (child RIN %u)\n",
      facts.Token_Count, facts.Note_Count, facts.Note_Blocks, facts.Deleted_RINs,
      facts.Deleted_MRINs, facts.Divorced_MRINs, facts.Children_Linked, facts.Large_Family_MRIN,
      facts.Large_Family_Child);
  return 0;
}

// The workloads the benchmarks time: the reports of the menus on the
// maximal database, and the reader loops under them. Each is a key script
// that answers every wait it meets and a routine run on the program state.
#ifndef WIRLO_BENCH_WORKLOADS_H_
#define WIRLO_BENCH_WORKLOADS_H_

#include <string>
#include <vector>

#include "bench/max_database.h"
#include "shell/wirlo.h"

namespace wirlo {

struct Workload {
  const char* Name;
  const char* What;  // one line for the figures table
  std::string (*Keys)(const MaxDatabaseFacts& facts);
  void (*Run)(RunContext& app, const MaxDatabaseFacts& facts);
};

// Every workload this build can run (the report menus once they exist).
const std::vector<Workload>& Workloads();
// Null when there is no workload of that name.
const Workload* Find_Workload(const std::string& name);

}  // namespace wirlo

#endif  // WIRLO_BENCH_WORKLOADS_H_

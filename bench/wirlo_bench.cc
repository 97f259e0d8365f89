// Times the reports on the maximal database in one process, each beside the
// bare system calls its cost model demands (syscalls_alone/...), so the
// ratio of the two says what the program adds.
//
//   wirlo_bench [--db=DIR] [Google Benchmark flags]
//   wirlo_bench [--db=DIR] --calls            the file calls of every workload
//   wirlo_bench [--db=DIR] --run=NAME[,NAME] [--repeat=N]
//                                             just run them (for strace, perf)
//   --run=none sets up and runs nothing: the cost of the setup alone.
//   wirlo_bench --list                        the workload names and what they are
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_session.h"
#include "bench/file_calls.h"
#include "bench/workloads.h"
#include "console/report_channel.h"
#include "console/stop_request.h"

namespace wirlo {
namespace {

BenchSession* session = nullptr;

constexpr const char* Baseline_Log_Name = "BASELINE.LOG";

// Runs the workload once with its key script; false when the script ran out
// and input ended.
bool Run_Once(RunContext& app, const Workload& w) {
  session->keys.Script(w.Keys(session->Facts()));
  try {
    w.Run(app, session->Facts());
    Flush_Log(app.report);
  } catch (const StopRequest&) {
    return false;
  }
  return true;
}

// The calls of one run of the workload, after the start-up work (counting,
// loading the tables) that a session does once.
const FileCalls& Recorded(const Workload& w) {
  static std::map<std::string, FileCalls> recorded;
  auto it = recorded.find(w.Name);
  if (it != recorded.end()) return it->second;
  FileCalls& calls = recorded[w.Name];
  RecordingFileSystem recorder(session->files, calls);
  std::unique_ptr<RunContext> app = session->Make_App(recorder);
  size_t start = calls.Calls.size();
  calls.Log_Bytes = 0;
  session->Restart_Log(*app);
  if (!Run_Once(*app, w)) std::fprintf(stderr, "wirlo_bench: %s: the key script ran out\n", w.Name);
  app.reset();  // closes the log, so every byte has been counted
  calls.Calls.erase(calls.Calls.begin(), calls.Calls.begin() + static_cast<long>(start));
  return calls;
}

void Set_Counters(benchmark::State& state, const FileCalls& calls) {
  double opens = 0, failed = 0, reads = 0, closes = 0, lengths = 0;
  for (const FileCall& call : calls.Calls) {
    switch (call.What) {
      case FileCall::Open:
        (call.Failed ? failed : opens) += 1;
        break;
      case FileCall::Read:
        reads += 1;
        break;
      case FileCall::Close:
        closes += 1;
        break;
      case FileCall::Length:
        lengths += 1;
        break;
    }
  }
  state.counters["opens"] = opens;
  state.counters["failed_opens"] = failed;
  state.counters["reads"] = reads;
  state.counters["closes"] = closes;
  state.counters["lengths"] = lengths;
  state.counters["log_MB"] = static_cast<double>(calls.Log_Bytes) / 1e6;
}

void BM_Workload(benchmark::State& state, const Workload* w) {
  const FileCalls& calls = Recorded(*w);
  std::unique_ptr<RunContext> app = session->Make_App(session->files);
  for (auto _ : state) {
    state.PauseTiming();
    session->Restart_Log(*app);
    state.ResumeTiming();
    if (!Run_Once(*app, *w)) {
      state.SkipWithError("the key script ran out");
      break;
    }
  }
  Set_Counters(state, calls);
}

void BM_Syscalls_Alone(benchmark::State& state, const Workload* w) {
  const FileCalls& calls = Recorded(*w);
  int differences = 0;
  for (auto _ : state) differences += Replay_File_Calls(calls, Baseline_Log_Name);
  if (differences) state.SkipWithError("the replay did not meet the files the workload met");
  Set_Counters(state, calls);
}

// Takes "--name=value" out of the arguments; "" when absent.
std::string Take_Flag(int& argc, char** argv, const char* name, bool* present = nullptr) {
  std::string prefix = std::string("--") + name;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg != prefix && arg.compare(0, prefix.size() + 1, prefix + "=") != 0) continue;
    std::string value = arg.size() > prefix.size() ? arg.substr(prefix.size() + 1) : "";
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    if (present) *present = true;
    return value;
  }
  if (present) *present = false;
  return "";
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    if (comma > start) parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return parts;
}

int Run_Named(const std::string& names, int repeat) {
  std::unique_ptr<RunContext> app = session->Make_App(session->files);
  for (const std::string& name : Split(names)) {
    if (name == "none") continue;
    const Workload* w = Find_Workload(name);
    if (!w) {
      std::fprintf(stderr, "wirlo_bench: no workload %s\n", name.c_str());
      return 2;
    }
    for (int i = 0; i < repeat; ++i) {
      session->Restart_Log(*app);
      if (!Run_Once(*app, *w)) {
        std::fprintf(stderr, "wirlo_bench: %s: the key script ran out\n", w->Name);
        return 1;
      }
    }
  }
  return 0;
}

int Print_Calls() {
  for (const Workload& w : Workloads()) {
    const FileCalls& calls = Recorded(w);
    std::printf("%s: %s; log %llu bytes, %llu flushes\n", w.Name, calls.Summary().c_str(),
                static_cast<unsigned long long>(calls.Log_Bytes),
                static_cast<unsigned long long>(calls.Log_Flushes));
  }
  return 0;
}

}  // namespace
}  // namespace wirlo

int main(int argc, char** argv) {
  using namespace wirlo;
  bool calls = false, run = false, list = false;
  Take_Flag(argc, argv, "list", &list);
  if (list) {
    for (const Workload& w : Workloads()) std::printf("%s\t%s\n", w.Name, w.What);
    return 0;
  }
  std::string db = Take_Flag(argc, argv, "db");
  Take_Flag(argc, argv, "calls", &calls);
  std::string names = Take_Flag(argc, argv, "run", &run);
  std::string repeat = Take_Flag(argc, argv, "repeat");

  BenchSession the_session(db);
  session = &the_session;
  if (calls) return Print_Calls();
  if (run) return Run_Named(names, repeat.empty() ? 1 : std::atoi(repeat.c_str()));

  // The fastest repetition is reported beside the median: on a shared host
  // the slow runs measure the neighbours, not the program.
  auto fastest = [](const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
  };
  for (const Workload& w : Workloads()) {
    benchmark::RegisterBenchmark((std::string("workload/") + w.Name).c_str(), BM_Workload, &w)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics("min", fastest);
    benchmark::RegisterBenchmark((std::string("syscalls_alone/") + w.Name).c_str(),
                                 BM_Syscalls_Alone, &w)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics("min", fastest);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::AddCustomContext("database", the_session.Directory());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

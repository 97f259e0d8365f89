// Times the reports on the maximal database in one process, each beside the
// bare system calls its cost model demands (syscalls_alone/...), so the
// ratio of the two says what the program adds.
//
//   wirlo_bench [--db=DIR] --rounds=N [--only=NAME,...]
//                                             each workload and its floor once
//                                             a round (what tools/bench runs)
//   wirlo_bench [--db=DIR] [Google Benchmark flags]
//   wirlo_bench [--db=DIR] --calls            the file calls of every workload
//   wirlo_bench [--db=DIR] --model            the same as numbers, tab-separated
//   wirlo_bench [--db=DIR] --run=NAME[,NAME] [--repeat=N]
//                                             just run them (for strace, perf)
//   --run=none sets up, makes the log once more as a run does, and runs
//   nothing: the cost of the setup alone.
//   wirlo_bench --list                        the workload names and what they are
#include <benchmark/benchmark.h>
#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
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
  std::set<int32_t> opened_before, opened_after;
  for (size_t i = 0; i < calls.Calls.size(); ++i) {
    const FileCall& call = calls.Calls[i];
    if (call.What == FileCall::Open && !call.Failed)
      (i < start ? opened_before : opened_after).insert(call.File);
  }
  for (int32_t file : opened_after) calls.First_Opened += opened_before.count(file) ? 0 : 1;
  calls.Calls.erase(calls.Calls.begin(), calls.Calls.begin() + static_cast<long>(start));
  return calls;
}

// The calls of a recording by kind.
struct CallTally {
  uint64_t Opens = 0, Failed = 0, Reads = 0, Closes = 0, Lengths = 0;
};

CallTally Tally(const FileCalls& calls) {
  CallTally t;
  for (const FileCall& call : calls.Calls) {
    switch (call.What) {
      case FileCall::Open:
        ++(call.Failed ? t.Failed : t.Opens);
        break;
      case FileCall::Read:
        ++t.Reads;
        break;
      case FileCall::Close:
        ++t.Closes;
        break;
      case FileCall::Length:
        ++t.Lengths;
        break;
    }
  }
  return t;
}

void Set_Counters(benchmark::State& state, const FileCalls& calls) {
  const CallTally t = Tally(calls);
  state.counters["opens"] = static_cast<double>(t.Opens);
  state.counters["failed_opens"] = static_cast<double>(t.Failed);
  state.counters["reads"] = static_cast<double>(t.Reads);
  state.counters["closes"] = static_cast<double>(t.Closes);
  state.counters["lengths"] = static_cast<double>(t.Lengths);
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
    if (name == "none") {
      // A run makes the log afresh; so does the set-up measured alone.
      session->Restart_Log(*app);
      continue;
    }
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

double Now_Ms() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// One run of the workload, its log made afresh before the clock starts.
double Time_Program(RunContext& app, const Workload& w) {
  session->Restart_Log(app);
  const double start = Now_Ms();
  if (!Run_Once(app, w)) return -1;
  return Now_Ms() - start;
}

// One replay of the workload's calls, its log emptied before the clock
// starts, as the program's is.
double Time_Floor(const Workload& w) {
  const FileCalls& calls = Recorded(w);
  if (truncate(Baseline_Log_Name, 0) != 0 && errno != ENOENT) return -1;
  const double start = Now_Ms();
  if (Replay_File_Calls(calls, Baseline_Log_Name) != 0) return -1;
  return Now_Ms() - start;
}

// Each workload and its floor once a round: the workloads in a new random
// order each round, the two sides of each in a random order, one after the
// other, so a busy moment of a shared machine falls on both sides of a
// ratio alike. A first round warms the caches and is not printed. Prints
// round, workload, program ms and floor ms, tab-separated.
int Run_Rounds(int rounds, const std::string& only) {
  const std::vector<std::string> names = Split(only);
  std::vector<const Workload*> chosen;
  for (const Workload& w : Workloads())
    if (names.empty() || std::count(names.begin(), names.end(), w.Name)) chosen.push_back(&w);
  if (chosen.empty() || rounds < 1) {
    std::fprintf(stderr, "wirlo_bench: no workload or no round to run\n");
    return 2;
  }
  for (const Workload* w : chosen) Recorded(*w);
  std::unique_ptr<RunContext> app = session->Make_App(session->files);
  std::mt19937 order(20);
  for (int round = 0; round <= rounds; ++round) {
    std::shuffle(chosen.begin(), chosen.end(), order);
    for (const Workload* w : chosen) {
      double program = 0, floor = 0;
      if (order() % 2) {
        floor = Time_Floor(*w);
        program = Time_Program(*app, *w);
      } else {
        program = Time_Program(*app, *w);
        floor = Time_Floor(*w);
      }
      if (program < 0 || floor < 0) {
        std::fprintf(stderr, "wirlo_bench: %s: %s\n", w->Name,
                     program < 0 ? "the key script ran out"
                                 : "the replay did not meet the files the workload met");
        return 1;
      }
      if (round > 0) std::printf("%d\t%s\t%.3f\t%.3f\n", round, w->Name, program, floor);
    }
    std::fflush(stdout);
  }
  return 0;
}

// The calls each workload asks for: workload, opens, failed opens, reads,
// closes, length queries, log bytes, files first opened (tab-separated).
int Print_Model() {
  for (const Workload& w : Workloads()) {
    const FileCalls& calls = Recorded(w);
    const CallTally t = Tally(calls);
    std::printf("%s\t%llu\t%llu\t%llu\t%llu\t%llu\t%llu\t%llu\n", w.Name,
                static_cast<unsigned long long>(t.Opens), static_cast<unsigned long long>(t.Failed),
                static_cast<unsigned long long>(t.Reads), static_cast<unsigned long long>(t.Closes),
                static_cast<unsigned long long>(t.Lengths),
                static_cast<unsigned long long>(calls.Log_Bytes),
                static_cast<unsigned long long>(calls.First_Opened));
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
  bool calls = false, model = false, run = false, list = false, rounds = false;
  Take_Flag(argc, argv, "list", &list);
  if (list) {
    for (const Workload& w : Workloads()) std::printf("%s\t%s\n", w.Name, w.What);
    return 0;
  }
  std::string db = Take_Flag(argc, argv, "db");
  Take_Flag(argc, argv, "calls", &calls);
  Take_Flag(argc, argv, "model", &model);
  std::string round_count = Take_Flag(argc, argv, "rounds", &rounds);
  std::string only = Take_Flag(argc, argv, "only");
  std::string names = Take_Flag(argc, argv, "run", &run);
  std::string repeat = Take_Flag(argc, argv, "repeat");

  BenchSession the_session(db);
  session = &the_session;
  if (calls) return Print_Calls();
  if (model) return Print_Model();
  if (rounds) return Run_Rounds(std::atoi(round_count.c_str()), only);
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

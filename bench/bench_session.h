// The world of one benchmark program: the maximal database in a temporary
// directory that is the current directory while the session lives, the real
// POSIX file system, the screen in memory, scripted keys and the log on.
#ifndef WIRLO_BENCH_BENCH_SESSION_H_
#define WIRLO_BENCH_BENCH_SESSION_H_

#include <memory>
#include <string>

#include "bench/max_database.h"
#include "platform/clock.h"
#include "platform/posix/files.h"
#include "shell/wirlo.h"

namespace wirlo {

// Keys of a script, as a pipe would deliver them. A wait past the end of
// the script gets Enter, a few times, so a popup the script forgot does not
// stop the run; after that input ends (StopRequest), so a script that
// misses its way cannot loop for ever.
class ScriptedKeys : public KeySource {
 public:
  void Script(std::string keys) {
    keys_ = std::move(keys);
    at_ = 0;
    unscripted_ = 0;
  }
  int Read_Key() override;
  void Discard_Typeahead() override {}
  // Waits answered after the script ran out.
  int Unscripted() const { return unscripted_; }

 private:
  std::string keys_;
  size_t at_ = 0;
  int unscripted_ = 0;
};

class NoProcesses : public ProcessStarter {
 public:
  ProgramExit Run_Program(const std::string&, const std::vector<std::string>&) override {
    return ProgramExit{};
  }
  ProgramExit Run_Installed_Program(const std::string&, const std::vector<std::string>&) override {
    return ProgramExit{};
  }
};

// The name of the log in the database directory.
constexpr const char* Bench_Log_Name = "BENCH.LOG";

class BenchSession {
 public:
  // Writes the database into a new temporary directory, or, when directory
  // is given, uses the database make_max_db wrote there. Either way the
  // directory becomes the current directory.
  explicit BenchSession(const std::string& directory = "");
  ~BenchSession();
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;

  // A fresh program state over these files (the real ones, or a recorder
  // wrapped round them): records counted, the name and couple tables
  // loaded, the log open and on, WAIT off, the export delimiter a comma.
  std::unique_ptr<RunContext> Make_App(FileSystem& files);
  // Empties the log by creating it again, so a run of many iterations does
  // not fill the disk. Takes the program's own path through Create_Text.
  void Restart_Log(RunContext& app);

  const std::string& Directory() const { return directory_; }
  const MaxDatabaseFacts& Facts() const { return facts_; }

  PosixFileSystem files;
  ScriptedKeys keys;
  ScreenGrid grid;

 private:
  std::string directory_;
  bool remove_directory_ = false;
  MaxDatabaseFacts facts_;
  HeapMemory memory_;
  SystemClock clock_;
  NullDisplay display_;
  NoProcesses processes_;
};

}  // namespace wirlo

#endif  // WIRLO_BENCH_BENCH_SESSION_H_

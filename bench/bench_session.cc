/*
 * Gives a benchmark a directory holding the maximal database and builds program states over it.
 * The constructor makes that directory the current one and the destructor deletes by bare names,
 * so nothing may change the current directory in between. States from Make_App work on the
 * session's own keys, grid, memory and clock, so the session must outlive them.
 */
#include "bench/bench_session.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "console/frames.h"
#include "paf/marriage.h"
#include "paf/name_table.h"

namespace wirlo {

namespace {

// Enter answers this many waits past the end of a script; then input ends.
constexpr int Spare_Enters = 8;

[[noreturn]] void Fail(const std::string& text) {
  std::fprintf(stderr, "wirlo_bench: %s\n", text.c_str());
  std::exit(1);
}

}  // namespace

int ScriptedKeys::Read_Key() {
  // The cast keeps bytes from 128 up positive where char is signed.
  if (at_ < keys_.size()) return static_cast<uint8_t>(keys_[at_++]);
  if (unscripted_ >= Spare_Enters) return Key_End;
  ++unscripted_;
  return 13;
}

BenchSession::BenchSession(const std::string& directory) {
  if (directory.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the X letters in place, so it needs this writable string.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/wirlo-bench-XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr) Fail("cannot make a temporary directory");
    directory_ = pattern;
    remove_directory_ = true;
    if (!Write_Max_Database(directory_, &facts_))
      Fail("cannot write the database into " + directory_);
  } else {
    directory_ = directory;
    if (!Read_Max_Facts(directory_, facts_))
      Fail("no " + std::string(Max_Facts_Name) + " in " + directory_ +
           ": write it with make_max_db");
  }
  if (chdir(directory_.c_str()) != 0) Fail("cannot enter " + directory_);
  files.Protected_Names.assign(std::begin(Database_Files), std::end(Database_Files));
}

BenchSession::~BenchSession() {
  if (!remove_directory_) return;
  for (const std::string& name : Max_Photo_Names()) unlink(name.c_str());
  for (const char* name : {Indiv_File, Marr_File, Name_File, Notes_File, Bench_Log_Name})
    unlink(name);
  unlink("BASELINE.LOG");
  unlink(Max_Facts_Name);
  // The directory is left before it is removed; rmdir refuses one that still holds a file.
  if (chdir("/") == 0) rmdir(directory_.c_str());
}

std::unique_ptr<RunContext> BenchSession::Make_App(FileSystem& app_files) {
  Platform platform{app_files, memory_, clock_, keys, display_, processes_};
  std::unique_ptr<RunContext> app(new RunContext(platform, grid));
  Setup_Screen(app->console);
  app->settings.Values[8] = ',';
  PafDatabase& db = app->db;
  Take_Record_Counts(db);
  if (db.RIN_Count != 65535 || db.MRIN_Count != 65535) Fail("the database is not the maximal one");
  // This lookup and the couple load below serve only to get the tables loaded; their results are
  // dropped and the two State values tell whether it worked.
  Lookup_Name_Token(db, 1);
  Couple first;
  Load_Couple(db, 1, first);
  if (db.Names.State != 1 || db.Couples.State != 1) Fail("the name or couple table did not load");
  Restart_Log(*app);
  return app;
}

void BenchSession::Restart_Log(RunContext& app) {
  // The old log object goes before the same name is created again.
  app.report.Log_File.reset();
  if (!Open_Log(app.report, app.platform.files, clock_, Bench_Log_Name))
    Fail(std::string("cannot create the log ") + Bench_Log_Name);
  app.report.Log_Mode = true;
}

}  // namespace wirlo

// Every report of the menus, reached from the main prompt over the sample
// database, as a user would run them in one session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_test_support.h"
#include "sample/sample_family.h"
#include "shell/wirlo.h"

namespace wirlo {
namespace {

// One typed script drives the whole session, so each answer must match the prompt it reaches: a
// missing or extra key shifts all that follow.
TEST(ReportsRun, EveryMenuFromTheMainPromptOverTheSampleDatabase) {
  ReportRun run;
  // The sample goes in before the run because start-up counts the records of the database files.
  Build_Sample_Family().Put_Into(run.fake.files);
  // No welcome, no instructions question; "-" between export fields.
  run.fake.files.Put("/opt/wirlo.PRM", "------yy-");
  // A menu's name at the main prompt opens it and its own x leaves it. The photo line has no such
  // x, so the final x ends the program.
  const std::string keys =
      "log\rs.log\r\r"
      "rin\r"
      "all\r\r"
      "1\ry\rn\r"
      "namef\ra\r\r"
      "x\r"
      "mrin\r"
      "all\r\r"
      "1\rn\r"
      "datef\rjun\r\r"
      "x\r"
      "note\r"
      "all\r\r"
      "f\rthe\r\r"
      "1\r\r"
      "x\r"
      "export\r"
      "rin\r\r"
      "mrin\r\r"
      "x\r"
      "photo\r\r"
      "x\r";
  // Run_Wirlo must overwrite this, as -1 fails the check below.
  int status = -1;
  run.Run(keys, [&](RunContext& app) { status = Run_Wirlo(app, "/opt/wirlo"); });
  EXPECT_EQ(status, 0);
  // A script out of step with the prompts would show up here as a refused answer.
  for (const std::string& popup : run.popups) {
    EXPECT_EQ(popup.find("Invalid"), std::string::npos) << popup;
    EXPECT_EQ(popup.find("Non-numeric"), std::string::npos) << popup;
  }
  // Each marker is searched for on its own, so their order in the log is not checked.
  std::string log = run.fake.files.Get("s.log");
  for (const char* marker :
       {" ---------------- RINs Listing --------------", " RIN: 1    ",
        " - Siblings from Above Parent(s) -", " RIN Filter report (Name) for: a",
        " --------------- MRINs Listing --------------", " MRIN: 1    ",
        " - Children of above parent(s) -", " MRIN Filter report (Date) for: jun",
        " ------------ Notes Listing (All) -----------",
        " ------ Note search for string: the ------", " Note Pad of ", "\nRIN-Name-Parent's MRIN-",
        "\nMRIN-Groom-Bride-", "The following MRINs have photos:"})
    EXPECT_NE(log.find(marker), std::string::npos) << marker;
}

}  // namespace
}  // namespace wirlo

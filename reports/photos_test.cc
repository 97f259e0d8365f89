/*
 * Checks the photo listing and the start of the viewer against a fake file system and a fake
 * process starter, so no real program runs. Photos are put in place as named files, the code under
 * test runs with typed keys, and the recorded calls, popups, log and screen are compared. The last
 * test goes through the RIN and MRIN summaries to show that their photo question leads to the same
 * viewer call.
 */
#include "reports/photos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/mrin_menu.h"
#include "reports/report_test_support.h"
#include "reports/rin_menu.h"

namespace wirlo {
namespace {

using Lines = std::vector<std::string>;
using Argv = std::vector<std::string>;

// The contents do not matter to these tests, which look for photos by file name alone.
void Put_Photos(FakeFileSystem& files, std::initializer_list<const char*> names) {
  for (const char* name : names) files.Put(name, "picture");
}

// RIN 5 has both forms and is listed once, with its GIF. RIN 7 is deleted but still gets a line,
// while RIN40.GIF lies above the count and gets none. MRIN 2 stands one column further left
// because a marriage's BMP line has a four-column number.
TEST(Photos, ListingFormats) {
  ReportRun run;
  run.Open(Small_Family());
  Put_Photos(run.fake.files, {"RIN3.GIF", "RIN5.GIF", "RIN5.BMP", "RIN7.BMP", "MRIN1.GIF",
                              "MRIN2.BMP", "MRIN4.GIF", "RIN40.GIF"});
  run.Log_On();
  run.Run("\r", List_Photos);
  EXPECT_EQ(
      run.Log(),
      (Lines{"The following RINs have photos:", "    3 (John Adam Smith): RIN3.GIF",
             "    5 (Peter Smith): RIN5.GIF",
             "    7 ({This RIN has been deleted from your database}): RIN7.BMP", " ",
             "The following MRINs have photos:", "    1 (William Smith & Mary Jones): MRIN1.GIF",
             "   2 (William Smith & Sarah Brown {divorced}): MRIN2.BMP",
             "    4 (Peter Smith & Kate Green): MRIN4.GIF", " ", " "}));
  EXPECT_EQ(run.popups, Lines{"msg:  Done! "});
  // Listing photos must not start a viewer.
  EXPECT_EQ(run.fake.processes.calls.size(), 0u);
}

// Without an open database both counts are 0, so the photo files present are not listed and only
// the headings and blank lines remain.
TEST(Photos, ListingOfAnEmptyDatabase) {
  ReportRun run;
  Put_Photos(run.fake.files, {"RIN1.GIF", "MRIN1.GIF"});
  run.Log_On();
  run.Run("\r", List_Photos);
  EXPECT_EQ(run.Log(), (Lines{"The following RINs have photos:", " ",
                              "The following MRINs have photos:", " ", " "}));
  EXPECT_EQ(run.popups, Lines{"msg:  Done! "});
}

// Each program the viewer's calls asked for: "PHOTO.DRV" or "installed
// wirlo-photo", then the argument vector.
Lines Viewer_Calls(const FakeProcessStarter& processes) {
  Lines calls;
  for (const FakeProcessStarter::Call& call : processes.calls) {
    // The program asked for comes before the colon and its arguments after it. The name shows up
    // twice because the first argument is the program name itself.
    std::string text = (call.installed ? "installed " : "") + call.dos_name + ":";
    for (const std::string& a : call.argv) text += " " + a;
    calls.push_back(text);
  }
  return calls;
}

// A GIF wins over a BMP, and a file stored as "rin12.gif" is passed on as "RIN12.GIF". Kinds do
// not mix: RIN7.GIF is no photo for marriage 7.
TEST(Photos, ShowPhotoStartsTheViewerWithTheGifFirst) {
  // Whether the program started, then its exit status. Only the first decides on the installed
  // viewer: {true, 1} counts as started and brings no second call, {false, 0} does.
  const ProgramExit started{true, 0}, failed{true, 1}, not_started{false, 0};
  struct Case {
    const char* name;
    RecordKind kind;
    uint16_t number;
    std::vector<const char*> files;
    ProgramExit folder_viewer, installed_viewer;
    Lines calls;
    Lines popups;
  } cases[] = {
      {"GIF before BMP",
       RecordKind::RIN,
       5,
       {"RIN5.GIF", "RIN5.BMP"},
       started,
       started,
       {"PHOTO.DRV: PHOTO.DRV ~RIN5.GIF"},
       {}},
      {"BMP when there is no GIF",
       RecordKind::RIN,
       12,
       {"RIN12.BMP"},
       started,
       started,
       {"PHOTO.DRV: PHOTO.DRV ~RIN12.BMP"},
       {}},
      {"names are found ignoring case",
       RecordKind::RIN,
       12,
       {"rin12.gif"},
       started,
       started,
       {"PHOTO.DRV: PHOTO.DRV ~RIN12.GIF"},
       {}},
      {"marriage",
       RecordKind::MRIN,
       7,
       {"MRIN7.BMP", "RIN7.GIF"},
       started,
       started,
       {"PHOTO.DRV: PHOTO.DRV ~MRIN7.BMP"},
       {}},
      {"PHOTO.DRV that fails is still the one",
       RecordKind::RIN,
       5,
       {"RIN5.GIF"},
       failed,
       started,
       {"PHOTO.DRV: PHOTO.DRV ~RIN5.GIF"},
       {}},
      {"the installed viewer when PHOTO.DRV cannot start",
       RecordKind::MRIN,
       2,
       {"MRIN2.GIF"},
       not_started,
       started,
       {"PHOTO.DRV: PHOTO.DRV ~MRIN2.GIF", "installed wirlo-photo: wirlo-photo ~MRIN2.GIF"},
       {}},
      {"no viewer starts at all",
       RecordKind::RIN,
       12,
       {"RIN12.GIF"},
       not_started,
       not_started,
       {"PHOTO.DRV: PHOTO.DRV ~RIN12.GIF", "installed wirlo-photo: wirlo-photo ~RIN12.GIF"},
       {}},
      {"no photo of an individual",
       RecordKind::RIN,
       7,
       {"MRIN7.GIF"},
       started,
       started,
       {},
       {"err:  No Photo for this Individual!"}},
      {"no photo of a marriage",
       RecordKind::MRIN,
       5,
       {"RIN5.GIF"},
       started,
       started,
       {},
       {"err:  No Photo for this Marriage!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    // No database is opened, since Show_Photo goes by the kind, the number and the files alone.
    for (const char* name : c.files) run.fake.files.Put(name, "picture");
    run.fake.processes.result = c.folder_viewer;
    run.fake.processes.installed_result = c.installed_viewer;
    // Stands in for a viewer that leaves text behind, which the check of row 10 below must find
    // gone.
    run.fake.processes.on_run = [&] { Write_At(run.app.console, 10, 5, "the viewer drew here"); };
    // Only the "No Photo" error waits for a key; a viewer call returns without one, even if
    // neither program starts.
    run.Run(c.calls.empty() ? "\r" : "", [&](RunContext& app) {
      Write_At(app.console, 5, 1, "summary text");
      Show_Photo(app, c.kind, c.number);
    });
    EXPECT_EQ(run.popups, c.popups);
    EXPECT_EQ(Viewer_Calls(run.fake.processes), c.calls);
    // Without a photo Show_Photo returns before it redraws the title bar, so the screen checks do
    // not apply.
    if (c.calls.empty()) continue;
    // The screen is cleared and the title bar drawn again, whatever the viewer did.
    EXPECT_EQ(run.grid.Text_At(2, 3, 9), "Wirlo 1.0");
    EXPECT_EQ(run.grid.Text_At(10, 1, 40), std::string(40, ' '));
    EXPECT_EQ(run.grid.Text_At(5, 1, 12), std::string(12, ' '));
  }
}

// The 'n' in the third place of the settings leaves out the marriage's child list, and the fifth
// place is not 'y', so the photo question is asked. Each "y" answers that question and the Enter
// after it closes "Displayed!".
TEST(Photos, SummariesOfferThePhoto) {
  ReportRun run;
  run.Open(Small_Family());
  Put_Photos(run.fake.files, {"RIN3.GIF", "MRIN1.BMP"});
  run.Set("--ny-----");
  run.Run("y\ry\r", [](RunContext& app) {
    Show_RIN_Summary(app, 3);
    Show_MRIN_Summary(app, 1);
  });
  // Stops the test here if a call is missing, as the next lines index both.
  ASSERT_EQ(run.fake.processes.calls.size(), 2u);
  EXPECT_EQ(run.fake.processes.calls[0].argv, (Argv{"PHOTO.DRV", "~RIN3.GIF"}));
  EXPECT_EQ(run.fake.processes.calls[1].argv, (Argv{"PHOTO.DRV", "~MRIN1.BMP"}));
  EXPECT_EQ(run.popups, (Lines{"ask: View Photo?", "err:  Displayed!", "ask: View Photo?",
                               "err:  Displayed!"}));
}

}  // namespace
}  // namespace wirlo

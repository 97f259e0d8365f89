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

void Put_Photos(FakeFileSystem& files, std::initializer_list<const char*> names) {
  for (const char* name : names) files.Put(name, "picture");
}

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
  EXPECT_EQ(run.fake.processes.calls.size(), 0u);
}

TEST(Photos, ListingOfAnEmptyDatabase) {
  ReportRun run;
  Put_Photos(run.fake.files, {"RIN1.GIF", "MRIN1.GIF"});
  run.Log_On();
  run.Run("\r", List_Photos);
  EXPECT_EQ(run.Log(), (Lines{"The following RINs have photos:", " ",
                              "The following MRINs have photos:", " ", " "}));
  EXPECT_EQ(run.popups, Lines{"msg:  Done! "});
}

TEST(Photos, ShowPhotoStartsTheViewerWithTheGifFirst) {
  struct Case {
    const char* name;
    RecordKind kind;
    uint16_t number;
    std::vector<const char*> files;
    int viewer_result;
    std::string argument;  // "" when the viewer must not run
    Lines popups;
  } cases[] = {
      {"GIF before BMP", RecordKind::RIN, 5, {"RIN5.GIF", "RIN5.BMP"}, 0, "~RIN5.GIF", {}},
      {"BMP when there is no GIF", RecordKind::RIN, 12, {"RIN12.BMP"}, 0, "~RIN12.BMP", {}},
      {"names are found ignoring case", RecordKind::RIN, 12, {"rin12.gif"}, 0, "~RIN12.GIF", {}},
      {"marriage", RecordKind::MRIN, 7, {"MRIN7.BMP", "RIN7.GIF"}, 0, "~MRIN7.BMP", {}},
      {"viewer that cannot start", RecordKind::MRIN, 2, {"MRIN2.GIF"}, -1, "~MRIN2.GIF", {}},
      {"no photo of an individual",
       RecordKind::RIN,
       7,
       {"MRIN7.GIF"},
       0,
       "",
       {"err:  No Photo for this Individual!"}},
      {"no photo of a marriage",
       RecordKind::MRIN,
       5,
       {"RIN5.GIF"},
       0,
       "",
       {"err:  No Photo for this Marriage!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportRun run;
    for (const char* name : c.files) run.fake.files.Put(name, "picture");
    run.fake.processes.result = c.viewer_result;
    run.fake.processes.on_run = [&] { Write_At(run.app.console, 10, 5, "the viewer drew here"); };
    run.Run(c.argument.empty() ? "\r" : "", [&](RunContext& app) {
      Write_At(app.console, 5, 1, "summary text");
      Show_Photo(app, c.kind, c.number);
    });
    EXPECT_EQ(run.popups, c.popups);
    if (c.argument.empty()) {
      EXPECT_TRUE(run.fake.processes.calls.empty());
      continue;
    }
    ASSERT_EQ(run.fake.processes.calls.size(), 1u);
    EXPECT_EQ(run.fake.processes.calls[0].dos_name, "PHOTO.DRV");
    EXPECT_EQ(run.fake.processes.calls[0].argv, (Argv{"PHOTO.DRV", c.argument}));
    // The screen is cleared and the title bar drawn again, whatever the viewer did.
    EXPECT_EQ(run.grid.Text_At(2, 3, 9), "Wirlo 1.0");
    EXPECT_EQ(run.grid.Text_At(10, 1, 40), std::string(40, ' '));
    EXPECT_EQ(run.grid.Text_At(5, 1, 12), std::string(12, ' '));
  }
}

TEST(Photos, SummariesOfferThePhoto) {
  ReportRun run;
  run.Open(Small_Family());
  Put_Photos(run.fake.files, {"RIN3.GIF", "MRIN1.BMP"});
  run.Set("--ny-----");
  run.Run("y\ry\r", [](RunContext& app) {
    Show_RIN_Summary(app, 3);
    Show_MRIN_Summary(app, 1);
  });
  ASSERT_EQ(run.fake.processes.calls.size(), 2u);
  EXPECT_EQ(run.fake.processes.calls[0].argv, (Argv{"PHOTO.DRV", "~RIN3.GIF"}));
  EXPECT_EQ(run.fake.processes.calls[1].argv, (Argv{"PHOTO.DRV", "~MRIN1.BMP"}));
  EXPECT_EQ(run.popups, (Lines{"ask: View Photo?", "err:  Displayed!", "ask: View Photo?",
                               "err:  Displayed!"}));
}

}  // namespace
}  // namespace wirlo

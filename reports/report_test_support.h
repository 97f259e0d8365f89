// Test support for the report menus: a fresh program state over fake
// services with a database built by a PafWriter, the log turned on, and a
// record of the screens and popups seen at each key read.
#ifndef WIRLO_REPORTS_REPORT_TEST_SUPPORT_H_
#define WIRLO_REPORTS_REPORT_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/report_channel.h"
#include "console/stop_request.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "paf/writer/paf_writer.h"
#include "platform/testing/fake_platform.h"
#include "platform/testing/screen_record.h"
#include "reports/run_context.h"

namespace wirlo {

constexpr const char* Test_Log = "T.LOG";

// A small family:
//   RIN 1 William Smith, 2 Mary Jones (MRIN 1, their children 3, 4 and the
//   deleted 7), 6 Sarah Brown (MRIN 2 with William, divorced, child 5),
//   8 Kate Green (MRIN 4 with 5), 9 Tom Smith, child of the deleted MRIN 3
//   (which still names 3 and 6); MRIN 5 is John with no wife.
inline PafWriter Small_Family() {
  PafWriter w;
  PafWriter::Person p;
  p = {{"William"}, "Smith", "", 'M', Date_Of(1820), {"Leeds", "England"}};
  w.Individual(p);  // 1
  p = {{"Mary"}, "Jones", "", 'F', Date_Of(1825, 3, 2), {"York"}};
  w.Individual(p);  // 2
  p = {{"John", "Adam"},
       "Smith",
       "",
       'M',
       Date_Of(1850, 11, 15, Qualifier_About),
       {"Boston", "Massachusetts"},
       Date_Of(1912, 3, 2, Qualifier_After),
       {},
       1,
       "First line\nSecond line"};
  w.Individual(p);  // 3
  p = {{"Anna"}, "Smith", "", 'F', Date_Of(1852, 11, 5), {"Boston"}, Date_Of(1840), {}, 1};
  w.Individual(p);  // 4: died before she was born
  p = {{"Peter"}, "Smith", "", 'M', Date_Of(1855), {}, {}, {}, 2};
  w.Individual(p);  // 5
  p = {{"Sarah"}, "Brown", "", 'F', Date_Of(1830)};
  w.Individual(p);  // 6
  p = {{"Gone"}, "Smith", "", 'D', Date_Of(1851), {"Boston"}, {}, {}, 1};
  w.Individual(p);  // 7: deleted
  p = {{"Kate"}, "Green", "", 'F'};
  w.Individual(p);  // 8: no birth date
  p = {{"Tom"}, "Smith", "", 'M', Date_Of(1880), {}, {}, {}, 3};
  w.Individual(p);  // 9
  w.Marriage({1, 2, Date_Of(1848, 6, 15, Qualifier_About), {"Boston", "Massachusetts"}});
  w.Marriage({1, 6, Date_Of(0, 6, 10), {}, 'Y'});
  w.Marriage({3, 6, Date_Of(1879), {"Salem"}, 'D'});
  w.Marriage({5, 8, Date_Of(1880)});
  w.Marriage({3, 0, Date_Of(1875)});
  return w;
}

// The screens and popups at each key read are kept (ScreenRecord).
struct ReportRun : ScreenRecord {
  ReportRun() {
    fake.keys.on_key = [this](int) { Keep(grid); };
  }

  // Puts the files in and takes the counts as start-up does.
  void Open(const PafWriter& writer) {
    writer.Put_Into(fake.files);
    Take_Record_Counts(app.db);
  }
  // The nine settings characters.
  void Set(const char* nine) {
    for (int i = 0; i < 9; ++i) app.settings.Values[i] = static_cast<unsigned char>(nine[i]);
  }
  void Log_On() {
    ASSERT_TRUE(Open_Log(app.report, fake.files, fake.clock, Test_Log));
    app.report.Log_Mode = true;
  }
  // The logged lines after the two header lines.
  std::vector<std::string> Log() {
    Flush_Log(app.report);
    std::string bytes = fake.files.Get(Test_Log);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(bytes.substr(start, end - start));
    if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
  }
  // Types the keys and runs the routine, which must use them all up.
  template <typename Routine>
  void Run(const std::string& keys, Routine routine) {
    fake.keys.Type(keys);
    try {
      routine(app);
    } catch (const StopRequest&) {
      ADD_FAILURE() << "the routine waited for more keys than were typed";
    }
    EXPECT_EQ(fake.keys.Left(), 0u) << fake.keys.Left() << " keys left";
    EXPECT_EQ(fake.files.Open_Handles(), 0);
  }

  FakePlatform fake;
  ScreenGrid grid;
  RunContext app{fake.platform, grid};
};

}  // namespace wirlo

#endif  // WIRLO_REPORTS_REPORT_TEST_SUPPORT_H_

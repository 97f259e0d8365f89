// The report menus on the sample database, typed on a pty: what the screen
// shows and, with LOG on, what the log receives, against the same readers
// run in-process.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "paf/notes.h"
#include "paf/paf_date.h"
#include "platform/cp437.h"
#include "tests/e2e/pty_session.h"
#include "tests/e2e/sample_truth.h"
#include "tests/e2e/wirlo_sandbox.h"

namespace wirlo {
namespace {

constexpr const char* Nolog_Nowait_Prompt =
    "Enter RIN, MRIN, NOTE, H (help), NOLOG, NOWAIT, or X (exit): ";

// What the log receives for these Print_Line calls.
std::string Logged(const std::vector<std::string>& lines) {
  std::string out, line;
  for (const std::string& l : lines)
    if (Logged_Form(l, line)) out += line + "\n";
  return out;
}

// The screen lines of these Print_Line calls, in order.
std::vector<std::string> Shown(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  std::string line;
  for (const std::string& l : lines)
    if (Screen_Form(l, line)) out.push_back(line);
  return out;
}

std::string Underline(const std::string& text) { return " " + std::string(text.size() - 1, '-'); }

std::string Title_Field(const PtySession& s) {
  std::string row = s.Row(2);
  const std::string bar = "\u2502";
  size_t open = row.find(bar), close = row.rfind(bar);
  if (open == std::string::npos || close == open) return "";
  return row.substr(open + bar.size(), close - open - bar.size());
}

// Report rows 4 onwards as the screen shows them, trimmed (n rows), without the gauge.
std::vector<std::string> Report_Rows(const PtySession& s, int n) {
  std::vector<std::string> rows;
  for (int r = 4; r < 4 + n && r <= 24; ++r) rows.push_back(Report_Text(s, r));
  return rows;
}

class ReportsTest : public ::testing::Test {
 protected:
  SampleTruth truth;
};

TEST_F(ReportsTest, RinSummaryWithNotesAndPhoto) {
  WirloSandbox box;  // every question asked, siblings listed
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  ASSERT_TRUE(Start_Log(s, "rin.log"));
  ASSERT_TRUE(Answer(s, Nolog_Prompt, "rin"));
  ASSERT_TRUE(Answer(s, Rin_Prompt, "12"));

  RinView rin = truth.Rin(12);
  std::string heading = "RIN: 12    " + rin.Full_Name;
  std::vector<std::string> lines = {"~o~ ", "~o~ ", "~o~ " + heading,
                                    " Born " + rin.Birth_Date + " in " + rin.Birth_Place,
                                    " Died " + rin.Death_Date + " in " + rin.Death_Place};
  float birth = Date_To_Years(rin.Birth_Date), death = Date_To_Years(rin.Death_Date);
  if (birth > 0 && death > 0) {
    char age[64];
    std::snprintf(age, sizeof age, " Died at age %.2f", static_cast<double>(death - birth));
    lines.push_back(age);
  }
  lines.push_back(" Sex: " + rin.Sex_Text);
  lines.push_back("");
  lines.push_back(" Child of: ");
  ASSERT_NE(rin.Parent_MRIN, 0);
  MrinView parents = truth.Mrin(rin.Parent_MRIN);
  lines.push_back("    " + parents.Couple_Text + "  {m" + std::to_string(rin.Parent_MRIN) + "/g" +
                  std::to_string(parents.Husband_RIN) + "/b" + std::to_string(parents.Wife_RIN) +
                  "}");
  lines.push_back(" ");
  lines.push_back(" - Siblings from Above Parent(s) -");
  std::vector<std::string> siblings = truth.Children(rin.Parent_MRIN);
  lines.insert(lines.end(), siblings.begin(), siblings.end());
  lines.push_back(" ---------------------------------");
  lines.push_back(" " + std::to_string(siblings.size()) + " sibling(s)");

  ASSERT_TRUE(Wait_Popup(s, "View Notes?")) << s.Screen_Text();
  // The heading centred in the title bar, the summary below it.
  std::string field = Title_Field(s);
  size_t n = heading.size();
  EXPECT_EQ(field, std::string((76 - n) / 2, ' ') + Cp437_To_Utf8(heading) +
                       std::string(76 - n - (76 - n) / 2, ' '));
  std::vector<std::string> shown = Shown(lines);
  std::vector<std::string> rows = Report_Rows(s, static_cast<int>(shown.size()));
  for (size_t i = 0; i < shown.size() && i < rows.size(); ++i)
    if (i + 4 < 11 || i + 4 > 13) {
      EXPECT_EQ(rows[i], shown[i]) << "row " << i + 4;
    }

  s.Send("y");
  std::vector<std::string> notes = truth.Note_Pad(12);
  ASSERT_FALSE(notes.empty());
  ASSERT_TRUE(Wait_Popup(s, " Done! ")) << s.Screen_Text();
  std::string first_note;
  ASSERT_TRUE(Screen_Form(notes[0], first_note));
  EXPECT_EQ(s.Row_Trimmed(4), first_note);
  s.Send("\r");
  ASSERT_TRUE(Dismiss(s, "View Photo?", "y"));
  // The shipped viewer shows the picture until a key.
  ASSERT_TRUE(s.Wait_For_Text("RIN12.GIF  Press any key")) << s.Screen_Text();
  s.Send(" ");
  ASSERT_TRUE(Wait_Popup(s, " Displayed!")) << s.Screen_Text();
  EXPECT_EQ(s.Row_Trimmed(2).substr(0, 4 + Banner_Start.size()), " \u2502" + Banner_Start);
  s.Send("\r");
  ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
  ASSERT_TRUE(Quit(s, Nolog_Prompt));

  lines.insert(lines.end(), notes.begin(), notes.end());
  EXPECT_EQ(Log_Body(box.Read("rin.log")), Logged(lines));
}

TEST_F(ReportsTest, PhotoViewerGetsItsArgumentVector) {
  struct Case {
    const char* menu;
    const char* number;
    const char* argument;  // null: no photo
  } cases[] = {
      {"rin", "12", "~RIN12.GIF"}, {"rin", "7", "~RIN7.GIF"},  // GIF before BMP
      {"rin", "43", "~RIN43.BMP"}, {"mrin", "7", "~MRIN7.BMP"}, {"mrin", "4", "~MRIN4.GIF"},
      {"rin", "2", nullptr},       {"mrin", "1", nullptr},
  };
  WirloSandbox box("---y--yy,");  // no notes question
  // A script sees its own path as $0: its base name stands for argv[0].
  box.Write_Script(
      "PHOTO.DRV",
      "#!/bin/sh\nprintf '%s\\n%s\\n%s\\n' \"$(basename \"$0\")\" \"$1\" \"$#\" > args.txt\n"
      "printf '\\033[2J\\033[Hviewer was here'\n");
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + " " + c.number);
    box.Remove("args.txt");
    const char* prompt = std::string(c.menu) == "rin" ? Rin_Prompt : Mrin_Prompt;
    ASSERT_TRUE(Answer(s, Main_Prompt_Plain, c.menu));
    ASSERT_TRUE(Answer(s, prompt, c.number));
    ASSERT_TRUE(Dismiss(s, "View Photo?", "y"));
    if (c.argument == nullptr) {
      const char* none = std::string(c.menu) == "rin" ? " No Photo for this Individual!"
                                                      : " No Photo for this Marriage!";
      ASSERT_TRUE(Dismiss(s, none));
    }
    ASSERT_TRUE(Wait_Popup(s, " Displayed!")) << s.Screen_Text();
    if (c.argument != nullptr) {
      EXPECT_EQ(box.Read("args.txt"), std::string("PHOTO.DRV\n") + c.argument + "\n1\n");
      // Painted again: the banner title bar, nothing of the viewer.
      EXPECT_EQ(Title_Field(s).substr(0, Banner_Start.size()), Banner_Start);
      EXPECT_EQ(s.Screen_Text().find("viewer was here"), std::string::npos) << s.Screen_Text();
    } else {
      EXPECT_EQ(box.Read("args.txt"), "");
    }
    s.Send("\r");
    ASSERT_TRUE(Answer(s, prompt, "x"));
  }
  ASSERT_TRUE(Quit(s));
}

TEST_F(ReportsTest, BirthdayListPagesWithWaitOn) {
  // The month with the most births when its list fills more than a page;
  // else (no month of the sample has that many) the births of the 1800s.
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string filter;
  std::vector<std::string> lines;
  auto list_for = [&](const std::string& f) {
    std::vector<std::string> out = {"~o~ ", "~o~ ", " RIN Filter report (Date) for: " + f};
    out.push_back(Underline(out.back()));
    for (uint32_t r = 1; r <= truth.RIN_Count(); ++r) {
      RinView v = truth.Rin(static_cast<uint16_t>(r));
      if (!Contains_Text(v.Birth_Date, f)) continue;
      out.push_back("\xFA " + v.Full_Name + ", b. " + v.Birth_Date + " ");
      out.push_back("  in " + v.Birth_Place + " (" + std::to_string(r) + ")");
    }
    out.push_back(Underline(" End of RIN Filter Report"));
    out.push_back(" End of RIN Filter Report");
    return out;
  };
  for (const char* m : months) {
    std::vector<std::string> l = list_for(m);
    if (l.size() > lines.size()) {
      lines = l;
      filter = m;
    }
  }
  if (Shown(lines).size() <= 21) {
    filter = "18";
    lines = list_for(filter);
  }
  std::vector<std::string> shown = Shown(lines);
  ASSERT_GT(shown.size(), 21u) << "the sample has too few births for a second page";

  WirloSandbox box("w-----yy,");
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  ASSERT_TRUE(
      Start_Log(s, "dates.log", "Enter RIN, MRIN, NOTE, H (help), LOG, NOWAIT, or X (exit): "));
  ASSERT_TRUE(Answer(s, Nolog_Nowait_Prompt, "rin"));
  ASSERT_TRUE(Answer(s, Rin_Prompt, "DateF"));
  ASSERT_TRUE(Dismiss(s, "Enter a RIN Date filter", filter + "\r"));
  std::vector<std::vector<std::string>> pages;
  size_t seen = 0;
  for (;;) {
    bool done = false;
    ASSERT_TRUE(s.Wait_Until([&] {
      done = Frame_Complete(s) && Popup_Text(s).find(" Done! ") != std::string::npos;
      return done || (Paused(s) && s.Raw_Output().size() > seen);
    })) << s.Screen_Text();
    if (done) break;
    EXPECT_EQ(s.Row(25).substr(50, 24), "Press <Enter> to Proceed");
    EXPECT_EQ(s.Foreground(25, 51), 14);
    pages.push_back(Report_Rows(s, 21));
    seen = s.Raw_Output().size();
    s.Send("\r");
  }
  ASSERT_EQ(pages.size(), (shown.size() - 1) / 21);
  for (size_t p = 0; p < pages.size(); ++p)
    for (size_t i = 0; i < 21; ++i) EXPECT_EQ(pages[p][i], shown[p * 21 + i]) << "page " << p;
  // The last page, outside the popup's rows.
  std::vector<std::string> last = Report_Rows(s, 7);
  for (size_t i = 0; i < last.size() && pages.size() * 21 + i < shown.size(); ++i)
    EXPECT_EQ(last[i], shown[pages.size() * 21 + i]);
  s.Send("\r");
  ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
  ASSERT_TRUE(Quit(s, Nolog_Nowait_Prompt));
  EXPECT_EQ(Log_Body(box.Read("dates.log")), Logged(lines));
}

// The exports of the sample as they stand in the log: sample_export_tab.txt
// holds the log body with a tab between the fields (no field holds a tab).
TEST(ExportsTest, ExportsLandInTheLogByteForByte) {
  const std::string with_tabs = Read_File(WIRLO_SOURCE_DIR "/tests/e2e/sample_export_tab.txt");
  ASSERT_FALSE(with_tabs.empty());
  struct Case {
    const char* name;
    const char* settings;
    char delimiter;
  } cases[] = {
      {"comma", "------yy,", ','},
      {"tab", "------yy\t", '\t'},
      {"settings file of eight characters", "------yy", '\xFF'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box(c.settings);
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    ASSERT_TRUE(Start_Log(s, "export.txt"));
    ASSERT_TRUE(Answer(s, Nolog_Prompt, "export"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "RIN"));
    ASSERT_TRUE(Dismiss(s, "Done!"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "mrin"));
    ASSERT_TRUE(Dismiss(s, "Done!"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "x"));
    ASSERT_TRUE(Quit(s, Nolog_Prompt));
    std::string expected = with_tabs;
    std::replace(expected.begin(), expected.end(), '\t', c.delimiter);
    EXPECT_EQ(Log_Body(box.Read("export.txt")), expected);
  }
}

// What iconv -f CP437 -t UTF-8 makes of the bytes.
std::string Iconv_From_Cp437(const std::string& cp437) {
  iconv_t convert = iconv_open("UTF-8", "CP437");
  if (convert == reinterpret_cast<iconv_t>(-1)) return "(no iconv for CP437)";
  std::string in = cp437, out(cp437.size() * 4, '\0');
  char* from = &in[0];
  char* to = &out[0];
  size_t left = in.size(), room = out.size();
  size_t done = iconv(convert, &from, &left, &to, &room);
  iconv_close(convert);
  if (done == static_cast<size_t>(-1)) return "(iconv failed)";
  out.resize(out.size() - room);
  return out;
}

// The log in either encoding, chosen by the settings file's option or the
// command line, which wins: the header with the name typed (müller.log), a
// RIN summary with ü and ½, the exports with their delimiter. The UTF-8 log
// is the code page 437 one as iconv converts it; without an option the log
// is the code page 437 one of old.
TEST(LogEncodingTest, TheOptionAndTheSettingsFileChooseTheLogsEncoding) {
  std::string exports = Read_File(WIRLO_SOURCE_DIR "/tests/e2e/sample_export_tab.txt");
  ASSERT_FALSE(exports.empty());
  struct Case {
    const char* name;
    const char* settings;
    std::vector<std::string> args;
    bool utf8;
    char delimiter;
  } cases[] = {
      {"nine characters, no option", "---y--yy,", {}, false, ','},
      {"the settings file", "---y--yy,\nlog-encoding=utf-8\n", {}, true, ','},
      {"the settings file with DOS line ends",
       "---y--yy\t\r\nlog-encoding=utf-8\r\n",
       {},
       true,
       '\t'},
      {"the command line", "---y--yy,", {"--log-encoding=utf-8"}, true, ','},
      {"the command line wins",
       "---y--yy,\nlog-encoding=utf-8\n",
       {"--log-encoding=cp437"},
       false,
       ','},
      {"the command line wins the other way",
       "---y--yy,\nlog-encoding=cp437\n",
       {"--log-encoding", "utf-8"},
       true,
       ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WirloSandbox box(c.settings);
    PtyOptions options = box.Options();
    options.argv.insert(options.argv.end(), c.args.begin(), c.args.end());
    PtySession s;
    WIRLO_START_OR_SKIP(s, options);
    ASSERT_TRUE(Start_Log(s, "m\u00FCller.log"));  // typed in UTF-8, kept in code page 437
    ASSERT_TRUE(Answer(s, Nolog_Prompt, "rin"));
    ASSERT_TRUE(Answer(s, Rin_Prompt, "12"));
    ASSERT_TRUE(Dismiss(s, "View Photo?", "n"));
    ASSERT_TRUE(Dismiss(s, " Displayed!"));
    ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
    ASSERT_TRUE(Answer(s, Nolog_Prompt, "export"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "rin"));
    ASSERT_TRUE(Dismiss(s, "Done!"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "mrin"));
    ASSERT_TRUE(Dismiss(s, "Done!"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "x"));
    ASSERT_TRUE(Quit(s, Nolog_Prompt));

    const std::string log = box.Read("m\u00FCller.log");  // the file's name in UTF-8
    auto in_log = [&](const std::string& cp437) {
      return c.utf8 ? Iconv_From_Cp437(cp437) : cp437;
    };
    EXPECT_EQ(log.find(in_log(" DOS paf LOG: m\x81ller.log initialized ")), 0u) << log;
    EXPECT_NE(log.find(in_log("RIN: 12    Heinrich Henry M\x81ller")), std::string::npos);
    EXPECT_NE(log.find(in_log(" {\xAB} William George Miller {15}")), std::string::npos);
    std::string exported = exports;
    std::replace(exported.begin(), exported.end(), '\t', c.delimiter);
    EXPECT_TRUE(Ends_With(log, in_log(exported)));
    const std::string d(1, c.delimiter);
    EXPECT_NE(log.find(in_log("\n12" + d + "Heinrich Henry M\x81ller" + d + "4" + d)),
              std::string::npos);
    // Not a byte of the other encoding.
    EXPECT_EQ(log.find(c.utf8 ? "M\x81ller" : "M\u00FCller"), std::string::npos);
  }
}

}  // namespace
}  // namespace wirlo

// The program's surroundings at their worst: files that are not files,
// signals that end the process, closed descriptors, a terminal that stops
// reading, a viewer that will not end, file names typed outside ASCII.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "paf/writer/paf_writer.h"
#include "tests/e2e/pty_session.h"
#include "tests/e2e/wirlo_sandbox.h"

namespace wirlo {
namespace {

// Settings under which a RIN summary asks only whether to view the photo,
// and under which it asks nothing.
constexpr const char* Photo_Settings = "---y--yy,";
constexpr const char* No_Questions = "---yy-yy,";

// Presses Enter at each popup until the prompt stands alone. A popup shown
// again just like the one before draws nothing new, so the screen is
// looked at, not the output.
::testing::AssertionResult Enter_Until_Prompt(PtySession& s, const std::string& prompt) {
  for (int i = 0; i < 200; ++i) {
    if (Wait_Prompt(s, prompt, 150)) return ::testing::AssertionSuccess();
    if (Frame_Complete(s) && Popup_Text(s).find_first_not_of(" \n") != std::string::npos)
      s.Send("\r");
  }
  return ::testing::AssertionFailure() << "no prompt \"" << prompt << "\" on:\n" << s.Screen_Text();
}

// A database of many plain individuals, so an export runs long enough to
// be caught half done.
void Write_Large_Database(const WirloSandbox& box) {
  PafWriter w;
  const char* given[] = {"Anna", "Karl", "Louise", "Heinrich", "Emma", "Friedrich"};
  const char* surnames[] = {"Miller", "Lefevre", "Schmidt", "Baker", "Weber"};
  for (int i = 0; i < 30000; ++i) {
    PafWriter::Person p;
    p.Given = {given[i % 6], given[(i / 6) % 6]};
    p.Surname = surnames[i % 5];
    p.Sex = i % 2 ? 'F' : 'M';
    p.Birth = Date_Of(1800 + i % 150, 1 + i % 12, 1 + i % 28);
    p.Birth_Place = {"Dayton", "Montgomery", "Ohio"};
    w.Individual(p);
  }
  ASSERT_TRUE(w.Write_To_Directory(box.Path()));
}

// Logging into export.log, the RIN export started with the output held
// back from its first frame on, so it stands half done with lines in the
// log's buffer.
void Start_Held_Export(PtySession& s) {
  ASSERT_TRUE(Start_Log(s, "export.log"));
  ASSERT_TRUE(Answer(s, Nolog_Prompt, "export"));
  ASSERT_TRUE(Wait_Prompt(s, Export_Prompt)) << s.Screen_Text();
  s.Send("rin");
  ASSERT_TRUE(s.Wait_Until(
      [&] { return Frame_Complete(s) && Ends_With(s.Row_Trimmed(4), "(exit): rin"); }));
  ASSERT_TRUE(s.Hold_Output(true));
  s.Send("\r");
  // Long enough for the export to reach its first frame and wait there.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// The export's log body from a run that is left alone.
std::string Whole_Export_Body() {
  WirloSandbox box;
  Write_Large_Database(box);
  PtySession s;
  if (!s.Start(box.Options())) return "";
  EXPECT_TRUE(Start_Log(s, "export.log"));
  EXPECT_TRUE(Answer(s, Nolog_Prompt, "export"));
  EXPECT_TRUE(Answer(s, Export_Prompt, "rin"));
  EXPECT_TRUE(Dismiss(s, "Done!"));
  EXPECT_TRUE(Answer(s, Export_Prompt, "x"));
  EXPECT_TRUE(Quit(s, Nolog_Prompt));
  return Log_Body(box.Read("export.log"));
}

// A log cut short by a signal: some of the export's lines, from its first,
// each whole.
::testing::AssertionResult Whole_Lines_Of(const std::string& body, const std::string& whole) {
  if (body.empty()) return ::testing::AssertionFailure() << "no export line in the log";
  if (body.back() != '\n') return ::testing::AssertionFailure() << "the last line is cut";
  if (whole.compare(0, body.size(), body) != 0)
    return ::testing::AssertionFailure() << "not the export's first lines";
  return ::testing::AssertionSuccess();
}

// The shell notes the pty's modes, then becomes the program.
PtyOptions Noting_Modes(const WirloSandbox& box, const std::string& redirections = "") {
  PtyOptions o = box.Options();
  o.argv = {"/bin/sh", "-c", "stty -g > modes.before && exec ./wirlo" + redirections};
  return o;
}

TEST(HostileSurroundingsTest, FilesThatAreNotFilesActAsMissing) {
  struct Case {
    const char* file;
    const char* settings;
    std::function<void(PtySession&)> check;  // from the main prompt back to it
  } cases[] = {
      {"INDIV2.DAT", Quiet_Settings,
       [](PtySession& s) {
         ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "rin"));
         ASSERT_TRUE(Answer(s, Rin_Prompt, "all"));
         ASSERT_TRUE(Dismiss(s, "Total RINs: 0 "));
         ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
       }},
      {"MARR2.DAT", Quiet_Settings,
       [](PtySession& s) {
         ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "mrin"));
         ASSERT_TRUE(Answer(s, Mrin_Prompt, "all"));
         ASSERT_TRUE(Dismiss(s, "Total MRINs: 0 "));
         ASSERT_TRUE(Answer(s, Mrin_Prompt, "x"));
       }},
      // One popup for each name looked up.
      {"NAME2.DAT", No_Questions,
       [](PtySession& s) {
         ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "names"));
         ASSERT_TRUE(Dismiss(s, "Total names: 0 "));
         ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "rin"));
         ASSERT_TRUE(Answer(s, Rin_Prompt, "2"));
         ASSERT_TRUE(Wait_Popup(s, "Error opening: NAME2.DAT")) << s.Screen_Text();
         ASSERT_TRUE(Enter_Until_Prompt(s, Rin_Prompt));
         ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
       }},
      {"NOTES2.DAT", No_Questions,
       [](PtySession& s) {
         ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "note"));
         ASSERT_TRUE(Answer(s, Note_Prompt, "12"));
         ASSERT_TRUE(Wait_Popup(s, "Error opening: NOTES2.DAT")) << s.Screen_Text();
         ASSERT_TRUE(Enter_Until_Prompt(s, Note_Prompt));
         ASSERT_TRUE(Answer(s, Note_Prompt, "x"));
       }},
      // No settings: the welcome screen and the instructions question.
      {"wirlo.PRM", "",
       [](PtySession& s) {
         ASSERT_TRUE(s.Wait_For_Text("Welcome to Wirlo")) << s.Screen_Text();
         s.Wait_Quiet();
         s.Send(" ");
         ASSERT_TRUE(Answer(s, Instructions_Question, "n"));
       }},
      {"RIN12.GIF", Photo_Settings,
       [](PtySession& s) {
         ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "rin"));
         ASSERT_TRUE(Answer(s, Rin_Prompt, "12"));
         ASSERT_TRUE(Dismiss(s, "View Photo?", "y"));
         ASSERT_TRUE(Dismiss(s, " No Photo for this Individual!"));
         ASSERT_TRUE(Dismiss(s, " Displayed!"));
         ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
       }},
      {"run.log", Quiet_Settings,
       [](PtySession& s) {
         ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "log"));
         ASSERT_TRUE(Dismiss(s, "Enter LOG name", "run.log\r"));
         ASSERT_TRUE(Dismiss(s, "Error opening: run.log"));
       }},
  };
  for (const Case& c : cases) {
    for (bool fifo : {true, false}) {
      SCOPED_TRACE(std::string(c.file) + (fifo ? " as a FIFO" : " as a directory"));
      WirloSandbox box(c.settings);
      box.Remove(c.file);
      if (fifo)
        ASSERT_EQ(mkfifo(box.File(c.file).c_str(), 0644), 0);
      else
        ASSERT_EQ(mkdir(box.File(c.file).c_str(), 0755), 0);
      PtySession s;
      WIRLO_START_OR_SKIP(s, box.Options());
      c.check(s);
      ASSERT_TRUE(Quit(s, Main_Prompt_Plain));
    }
  }
}

TEST(HostileSurroundingsTest, SignalsDuringAnExportGiveTheTerminalAndTheLogBack) {
  std::string whole = Whole_Export_Body();
  ASSERT_FALSE(whole.empty());
  // Ctrl-\ stops as Ctrl-C does; the others end the process in their
  // handlers, the crash signals among them.
  for (int sig : {SIGQUIT, SIGSEGV, SIGABRT, SIGUSR1, SIGALRM}) {
    SCOPED_TRACE(strsignal(sig));
    WirloSandbox box;
    Write_Large_Database(box);
    PtySession s;
    WIRLO_START_OR_SKIP(s, Noting_Modes(box));
    ASSERT_NO_FATAL_FAILURE(Start_Held_Export(s));
    // What reached the file before: the rest is in the log's buffer.
    size_t written = box.Read("export.log").size();
    s.Kill(sig);
    ASSERT_TRUE(s.Hold_Output(false));
    PtyExit e = s.Wait_Exit();
    EXPECT_TRUE(e.signalled);
    EXPECT_EQ(e.signal, sig);
    EXPECT_TRUE(Terminal_Given_Back(s, box));
    std::string log = box.Read("export.log");
    EXPECT_GT(log.size(), written);  // the buffered lines are not lost
    std::string body = Log_Body(log);
    EXPECT_TRUE(Whole_Lines_Of(body, whole));
    EXPECT_LT(body.size(), whole.size());  // the export was caught half done
  }
}

TEST(HostileSurroundingsTest, AStopSignalEndsTheProgramWhileTheTerminalDoesNotRead) {
  std::string whole = Whole_Export_Body();
  ASSERT_FALSE(whole.empty());
  struct Case {
    int sig;
    bool exits;  // a hang-up ends as the end of input does, status 0
  } cases[] = {{SIGTERM, false}, {SIGHUP, true}, {SIGINT, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.sig));
    WirloSandbox box;
    Write_Large_Database(box);
    PtySession s;
    WIRLO_START_OR_SKIP(s, Noting_Modes(box));
    ASSERT_NO_FATAL_FAILURE(Start_Held_Export(s));
    size_t written = box.Read("export.log").size();
    s.Kill(c.sig);
    // Nothing is read while it ends: the terminal stays stuck.
    PtyExit e = s.Wait_Exit_Unread(3000);
    ASSERT_FALSE(e.timed_out);
    if (c.exits) {
      EXPECT_TRUE(e.exited);
      EXPECT_EQ(e.code, 0);
    } else {
      EXPECT_TRUE(e.signalled);
      EXPECT_EQ(e.signal, c.sig);
    }
    struct termios after;
    ASSERT_TRUE(s.Modes(&after));
    EXPECT_TRUE(Same_Modes(box.Read("modes.before"), after));
    std::string log = box.Read("export.log");
    EXPECT_GT(log.size(), written);
    std::string body = Log_Body(log);
    EXPECT_TRUE(Whole_Lines_Of(body, whole));
    EXPECT_LT(body.size(), whole.size());
    s.Hold_Output(false);
  }
}

TEST(HostileSurroundingsTest, AClosedStandardInputIsTheEndOfInput) {
  WirloSandbox box;
  PtySession s;
  WIRLO_START_OR_SKIP(s, Noting_Modes(box, " <&-"));
  PtyExit e = s.Wait_Exit(3000);
  ASSERT_FALSE(e.timed_out) << s.Screen_Text();
  EXPECT_TRUE(e.exited);
  EXPECT_EQ(e.code, 0);
  EXPECT_TRUE(Terminal_Given_Back(s, box));
}

// Logging, the RIN 12 summary up to its photo, and the viewer started: a
// script that writes its process number and sleeps, ignoring the signals
// traps names. The viewer's number is returned.
pid_t Start_Viewer(PtySession& s, const WirloSandbox& box, const std::string& traps) {
  box.Write_Script("PHOTO.DRV", "#!/bin/sh\nulimit -c 0\ntrap '' " + traps +
                                    "\necho $$ > viewer.pid\nexec sleep 60\n");
  pid_t viewer = 0;
  EXPECT_TRUE(Start_Log(s, "run.log"));
  EXPECT_TRUE(Answer(s, Nolog_Prompt, "rin"));
  EXPECT_TRUE(Answer(s, Rin_Prompt, "12"));
  EXPECT_TRUE(Dismiss(s, "View Photo?", "y"));
  EXPECT_TRUE(s.Wait_Until([&] {
    viewer = atoi(box.Read("viewer.pid").c_str());
    return viewer > 0;
  }));
  return viewer;
}

// The terminal's own Ctrl-C and Ctrl-\ go to the viewer, as one of the
// terminal's foreground group, and end only it.
TEST(HostileSurroundingsTest, TheTerminalsCtrlCWhileTheViewerRunsEndsOnlyTheViewer) {
  for (const char* key : {"\x03", "\x1c"}) {
    SCOPED_TRACE(key[0] == 3 ? "Ctrl-C" : "Ctrl-\\");
    WirloSandbox box(Photo_Settings);
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    pid_t viewer = Start_Viewer(s, box, "TERM");
    ASSERT_GT(viewer, 0);
    s.Send(key);
    ASSERT_TRUE(Dismiss(s, " Displayed!")) << s.Screen_Text();
    EXPECT_EQ(kill(viewer, 0), -1);
    ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
    ASSERT_TRUE(Quit(s, Nolog_Prompt));
    EXPECT_NE(box.Read("run.log").find("RIN: 12"), std::string::npos);
  }
}

// A stop signal sent to Wirlo while the viewer runs is passed to it (SIGHUP
// as itself, the others as SIGTERM); a viewer that outlives it by a second
// is killed. Both are gone within two seconds, and Wirlo ends as that
// signal ends it, the log complete.
TEST(HostileSurroundingsTest, AStopSentWhileTheViewerRunsEndsBoth) {
  // The log of a run that goes on after the viewer.
  std::string whole;
  {
    WirloSandbox box(Photo_Settings);
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    pid_t viewer = Start_Viewer(s, box, "INT");
    ASSERT_GT(viewer, 0);
    kill(viewer, SIGTERM);
    ASSERT_TRUE(Dismiss(s, " Displayed!")) << s.Screen_Text();
    ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));
    ASSERT_TRUE(Quit(s, Nolog_Prompt));
    whole = Log_Body(box.Read("run.log"));
  }
  struct Case {
    int sig;
    const char* traps;  // the signals the viewer ignores
    bool exits;         // a hang-up ends as the end of input does, status 0
  } cases[] = {
      {SIGINT, "INT QUIT", false},
      {SIGQUIT, "INT QUIT", false},
      {SIGTERM, "TERM HUP", false},
      {SIGHUP, "TERM HUP", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.sig));
    WirloSandbox box(Photo_Settings);
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    pid_t viewer = Start_Viewer(s, box, c.traps);
    ASSERT_GT(viewer, 0);
    s.Kill(c.sig);
    PtyExit e = s.Wait_Exit(2000);
    ASSERT_FALSE(e.timed_out);
    if (c.exits) {
      EXPECT_TRUE(e.exited);
      EXPECT_EQ(e.code, 0);
    } else {
      EXPECT_TRUE(e.signalled);
      EXPECT_EQ(e.signal, c.sig);
    }
    // Reaped by the program before it ended.
    EXPECT_EQ(kill(viewer, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(s.Alternate_Screen());
    EXPECT_TRUE(s.Cursor_Visible());
    EXPECT_EQ(Log_Body(box.Read("run.log")), whole);
  }
}

// A log on a file system that fills up, here through a file-size limit
// (EFBIG, as a full disk gives ENOSPC): the first failed write shows one
// popup and stops logging, the file is cut back to its last whole line,
// and the report and the program go on. LOG with a new name logs again.
// A write that starts at the limit also raises SIGXFSZ, which must not
// end the program.
TEST(HostileSurroundingsTest, ALogThatFillsTheDiskEndsOnAWholeLineAndStops) {
  auto export_rins = [](PtySession& s, const std::string& log_name) {
    ASSERT_TRUE(Start_Log(s, log_name));
    ASSERT_TRUE(Answer(s, Nolog_Prompt, "export"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "rin"));
  };
  std::string whole;  // the export's log where there is room
  {
    WirloSandbox box;
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    ASSERT_NO_FATAL_FAILURE(export_rins(s, "whole.log"));
    ASSERT_TRUE(Dismiss(s, "Done!"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "x"));
    ASSERT_TRUE(Quit(s, Nolog_Prompt));
    whole = Log_Body(box.Read("whole.log"));
  }
  // The two header lines of full.log take 106 bytes.
  for (long limit : {3000L, 106L}) {
    SCOPED_TRACE(limit);
    ASSERT_GT(whole.size(), static_cast<size_t>(limit));
    WirloSandbox box;
    PtyOptions o = box.Options();
    o.file_size_limit = limit;
    PtySession s;
    WIRLO_START_OR_SKIP(s, o);
    ASSERT_NO_FATAL_FAILURE(export_rins(s, "full.log"));
    ASSERT_TRUE(Dismiss(s, "Error writing: full.log"));
    // The report's own end comes back from under the popup.
    ASSERT_TRUE(Dismiss(s, "Done!"));
    ASSERT_TRUE(Answer(s, Export_Prompt, "x"));
    // Logging is off, and no other popup comes: the prompt offers LOG.
    ASSERT_TRUE(Start_Log(s, "more.log"));
    ASSERT_TRUE(Answer(s, Nolog_Prompt, "nolog"));
    ASSERT_TRUE(Dismiss(s, "Logging Disabled"));
    ASSERT_TRUE(Quit(s, Main_Prompt_Plain));
    std::string log = box.Read("full.log");
    ASSERT_GE(log.size(), 106u);
    EXPECT_LE(log.size(), static_cast<size_t>(limit));
    EXPECT_EQ(log.back(), '\n');
    std::string body = Log_Body(log);
    EXPECT_EQ(whole.compare(0, body.size(), body), 0) << body;
    EXPECT_EQ(box.Read("more.log").find(" DOS paf LOG: more.log initialized "), 0u);
  }
}

TEST(HostileSurroundingsTest, LogNamesReachTheFileSystemInUtf8) {
  WirloSandbox box;
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  ASSERT_TRUE(Start_Log(s, "m\u00fcller.log"));
  ASSERT_TRUE(Quit(s, Nolog_Prompt));
  // The log itself is code page 437, its name in the header too.
  std::string log = box.Read("m\u00fcller.log");
  EXPECT_EQ(log.find(" DOS paf LOG: m\x81ller.log initialized "), 0u) << log;
  EXPECT_EQ(Read_File(box.File("m\x81ller.log")), "");
}

TEST(HostileSurroundingsTest, DatabaseNamesAreRefusedAsLogNamesWhetherOrNotTheyExist) {
  const char* names[] = {"notes2.dat", "NOTES2.DAT", "Indiv2.Dat", "./marr2.dat", "name2.DAT"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    WirloSandbox box;
    box.Remove("NOTES2.DAT");
    PtySession s;
    WIRLO_START_OR_SKIP(s, box.Options());
    ASSERT_TRUE(Answer(s, Main_Prompt_Plain, "log"));
    ASSERT_TRUE(Dismiss(s, "Enter LOG name", std::string(name) + "\r"));
    ASSERT_TRUE(Dismiss(s, std::string("Error opening: ") + name));
    ASSERT_TRUE(Quit(s, Main_Prompt_Plain));
    struct stat st;
    EXPECT_NE(stat(box.File("notes2.dat").c_str(), &st), 0);
    EXPECT_NE(stat(box.File("NOTES2.DAT").c_str(), &st), 0);
  }
}

}  // namespace
}  // namespace wirlo

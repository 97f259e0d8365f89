// A place for one end-to-end run of wirlo: a temp folder holding a copy of
// the sample database (the four PAF files, the photos) and the program
// itself with the photo viewer beside it, as installed, so the settings file
// wirlo.PRM can lie beside it. Plus the waits that tests use to type only
// once the program asks.
#ifndef WIRLO_TESTS_E2E_WIRLO_SANDBOX_H_
#define WIRLO_TESTS_E2E_WIRLO_SANDBOX_H_

#include <gtest/gtest.h>
#include <termios.h>

#include <string>
#include <vector>

#include "paf/paf_database.h"
#include "platform/testing/scoped_temp_dir.h"
#include "tests/e2e/pty_session.h"
#include "version.h"

namespace wirlo {

// The folder the build writes the sample database into.
std::string Sample_Database_Dir();

// The name of the viewer beside the program, which it runs when the folder
// has no PHOTO.DRV that starts.
constexpr const char* Installed_Viewer = "wirlo-photo";

// The banner line's first words, naming the release.
const std::string Banner_Start = "Wirlo " WIRLO_RELEASE;

// The prompt texts, as the program writes them.
constexpr const char* Main_Prompt_Plain =
    "Enter RIN, MRIN, NOTE, H (help), LOG, WAIT, or X (exit): ";
constexpr const char* Nolog_Prompt = "Enter RIN, MRIN, NOTE, H (help), NOLOG, WAIT, or X (exit): ";
constexpr const char* Instructions_Question = "Would you like instructions? (y/n): ";
constexpr const char* Rin_Prompt = "Enter a Valid RIN, All, NameF, DateF, PlaceF, or X (exit): ";
constexpr const char* Note_Prompt = "Enter a Valid RIN, All, F (Find), or X (exit): ";
constexpr const char* Mrin_Prompt = "Enter a Valid MRIN, All, NameF, DateF, PlaceF, or X (exit): ";
constexpr const char* Export_Prompt = "Enter RIN, MRIN, or X (exit): ";

// Settings that skip the welcome screen and the instructions question and
// ask every report question; export delimiter a comma.
constexpr const char* Quiet_Settings = "------yy,";

class WirloSandbox {
 public:
  // Copies the sample database, the program and the viewer beside it;
  // settings are written as wirlo.PRM beside the copy ("" writes none).
  explicit WirloSandbox(const std::string& settings = Quiet_Settings);

  const std::string& Path() const { return dir_.Path(); }
  std::string File(const std::string& name) const { return dir_.File(name); }
  // The program's copy, which reads Path()/wirlo.PRM.
  std::string Program() const { return dir_.File("wirlo"); }
  void Write(const std::string& name, const std::string& bytes) const { dir_.Write(name, bytes); }
  std::string Read(const std::string& name) const { return dir_.Read(name); }
  // Writes an executable shell script (replacing what was there).
  void Write_Script(const std::string& name, const std::string& text) const;
  void Remove(const std::string& name) const;
  // The program on an 80x25 pty in this folder, with XDG_CONFIG_HOME the
  // folder config/ inside it.
  PtyOptions Options() const;

 private:
  ScopedTempDir dir_;
};

// True when the last bytes received end a frame of the renderer (each ends
// by showing the cursor), so no row is still half drawn.
bool Frame_Complete(const PtySession& s);
// Waits until row 4 holds exactly this prompt with nothing typed after it
// and no popup stands in rows 11 to 13: the program drew it afresh and
// waits for a line.
bool Wait_Prompt(PtySession& s, const std::string& prompt, int timeout_ms = Default_Timeout_Ms);
// Waits until the text shows in the popup rows (11 to 13).
bool Wait_Popup(PtySession& s, const std::string& text, int timeout_ms = Default_Timeout_Ms);
// Columns 1 to 75 of a row (the report area's width), trimmed; the
// progress gauge to their right is left out.
std::string Report_Text(const PtySession& s, int row);
// Rows 11 to 13 as one text, for messages.
std::string Popup_Text(const PtySession& s);
// The whole file, "" when missing.
std::string Read_File(const std::string& path);

// The log's lines after its two header lines.
std::string Log_Body(const std::string& log);
bool Ends_With(const std::string& text, const std::string& tail);
// True when the modes equal those "stty -g" printed (stty_g), flags and
// control characters.
::testing::AssertionResult Same_Modes(const std::string& stty_g, const struct termios& after);
// The bytes the program sends last when it gives the terminal back.
constexpr const char* Restore_Bytes = "\x1b[0m\x1b[?25h\x1b[?1049l";
// The terminal as the program found it once it ended: the modes "stty -g"
// wrote into the sandbox's modes.before, the alternate screen left, the
// cursor shown, the restore bytes last.
::testing::AssertionResult Terminal_Given_Back(PtySession& s, const WirloSandbox& box);

// Types a line once the prompt shows; false (with the screen in the
// failure message) when it never does.
::testing::AssertionResult Answer(PtySession& s, const std::string& prompt,
                                  const std::string& line);
// Presses a key once the popup text shows.
::testing::AssertionResult Dismiss(PtySession& s, const std::string& popup_text,
                                   const std::string& key = "\r");
// True while the page pause waits: its prompt at row 25 and the cursor
// behind it (frames drawn while a page fills leave the cursor in the
// report area).
bool Paused(const PtySession& s);
// Presses Enter at every page pause (one already showing included) until the popup text shows; the
// pages seen (each screen at its pause) are added to pages when given.
::testing::AssertionResult Page_Through(PtySession& s, const std::string& popup_text,
                                        std::vector<std::string>* pages = nullptr);
// Starts logging into name from the main prompt: LOG, the name, and the
// popup that says logging is on.
::testing::AssertionResult Start_Log(PtySession& s, const std::string& name,
                                     const std::string& prompt = Main_Prompt_Plain);
// X at the main prompt, a key at "See Ya!", and the end: status 0.
::testing::AssertionResult Quit(PtySession& s, const std::string& prompt = Main_Prompt_Plain);

}  // namespace wirlo

#endif  // WIRLO_TESTS_E2E_WIRLO_SANDBOX_H_

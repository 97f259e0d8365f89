/*
 * Fills a temporary folder with everything one run of the program needs, then drives that run by
 * what its screen shows. The sandbox comes first, since its options name the program's copy and
 * its working folder. The waits read the session's raw output and its screen rows together, so
 * that a key goes out only after a finished frame. The typing helpers build on those waits and
 * hand back the first failure with the screen in it. The checks on the terminal's modes and on the
 * log are for after the end.
 */
#include "tests/e2e/wirlo_sandbox.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/utf8.h"

namespace wirlo {

namespace {

// Throws only when the source cannot be opened. The mode is set after the close because a stream
// creates its file without execute permission and subject to the umask.
void Copy_File(const std::string& from, const std::string& to, mode_t mode) {
  std::ifstream in(from, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + from);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out << in.rdbuf();
  out.close();
  chmod(to.c_str(), mode);
}

std::string Trim_Right(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A popup covers these rows but not the prompt in row 4, so the prompt alone does not prove that
// the program is waiting for a line.
bool Popup_Rows_Blank(const PtySession& s) {
  for (int row = 11; row <= 13; ++row)
    if (!s.Row_Trimmed(row).empty()) return false;
  return true;
}

}  // namespace

std::string Sample_Database_Dir() { return WIRLO_SAMPLE_DB; }

WirloSandbox::WirloSandbox(const std::string& settings) {
  std::string from = Sample_Database_Dir();
  DIR* d = opendir(from.c_str());
  if (d == nullptr) throw std::runtime_error("no sample database in " + from);
  while (struct dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // Subfolders are skipped. stat follows symbolic links, so a link to a regular file is copied
    // as that file's contents.
    if (stat((from + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    Copy_File(from + "/" + name, File(name), st.st_mode & 0777);
  }
  closedir(d);
  // A hard link costs nothing; /proc/self/exe names the link, so the
  // program looks for its settings and its viewer here.
  if (link(Wirlo_Binary().c_str(), Program().c_str()) != 0)
    Copy_File(Wirlo_Binary(), Program(), 0755);
  // Linking fails, for instance, when the temporary folder is on another file system; a copy then
  // serves as well.
  if (link(WIRLO_PHOTO_BINARY, File(Installed_Viewer).c_str()) != 0)
    Copy_File(WIRLO_PHOTO_BINARY, File(Installed_Viewer), 0755);
  // Written after the sample files, so these settings replace any wirlo.PRM copied from there.
  if (!settings.empty()) Write("wirlo.PRM", settings);
}

void WirloSandbox::Write_Script(const std::string& name, const std::string& text) const {
  // Unlinking first gives the name a new file. The viewer may be a hard link to the built binary,
  // and writing in place would change that one too.
  Remove(name);
  Write(name, text);
  chmod(File(name).c_str(), 0755);
}

// The result is ignored, so removing a name that does not exist is no error.
void WirloSandbox::Remove(const std::string& name) const { unlink(File(name).c_str()); }

PtyOptions WirloSandbox::Options() const {
  PtyOptions o;
  o.argv = {Program()};
  o.working_directory = Path();
  // The user's own settings file is looked for here, never in the real home.
  o.environment = Default_Environment();
  o.environment.push_back("XDG_CONFIG_HOME=" + File("config"));
  return o;
}

// Restore_Bytes ends by leaving the alternate screen, not by showing the cursor, so this turns
// false once the program has given the terminal back. Waits for a prompt or popup therefore have
// to come before that.
bool Frame_Complete(const PtySession& s) {
  const std::string& out = s.Raw_Output();
  static const std::string end = "\x1b[?25h";
  return out.size() >= end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0;
}

bool Wait_Prompt(PtySession& s, const std::string& prompt, int timeout_ms) {
  // Prompts start in the second column and end in a blank that the trimmed row lacks: "Name: " is
  // looked for as " Name:". The comparison is for equality, so one typed letter already makes it
  // fail.
  std::string want = Trim_Right(" " + prompt);
  return s.Wait_Until(
      [&] { return Frame_Complete(s) && s.Row_Trimmed(4) == want && Popup_Rows_Blank(s); },
      timeout_ms);
}

bool Wait_Popup(PtySession& s, const std::string& text, int timeout_ms) {
  return s.Wait_Until(
      [&] { return Frame_Complete(s) && Popup_Text(s).find(text) != std::string::npos; },
      timeout_ms);
}

std::string Report_Text(const PtySession& s, int row) {
  std::string text = s.Row(row), out;
  int columns = 0;
  // Counts one column for each character, not each byte: a box-drawing line takes three bytes but
  // one column. Cutting at byte 75 could split a character and lose part of the report.
  for (size_t i = 0; i < text.size() && columns < 75; ++columns) {
    size_t length = Read_Utf8(text, i).Length;
    out += text.substr(i, length);
    i += length;
  }
  return Trim_Right(out);
}

// The line breaks between the rows keep a searched text from matching across two of them.
std::string Popup_Text(const PtySession& s) {
  return s.Row(11) + "\n" + s.Row(12) + "\n" + s.Row(13);
}

// "h1\nh2\na\n" gives "a\n". A log with fewer than two line ends gives "", the same as one that
// holds only its headers.
std::string Log_Body(const std::string& log) {
  size_t first = log.find('\n');
  if (first == std::string::npos) return "";
  size_t second = log.find('\n', first + 1);
  return second == std::string::npos ? "" : log.substr(second + 1);
}

bool Ends_With(const std::string& text, const std::string& tail) {
  // The length test comes first because the subtraction is unsigned and would wrap for a text
  // shorter than the tail.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

::testing::AssertionResult Same_Modes(const std::string& stty_g, const struct termios& after) {
  // iflag, oflag, cflag, lflag, then c_cc, in hexadecimal between colons.
  std::vector<unsigned long> before;
  std::stringstream in(stty_g);
  std::string field;
  while (std::getline(in, field, ':')) before.push_back(strtoul(field.c_str(), nullptr, 16));
  // An empty text yields no fields and ends here, so a run that saved no modes cannot pass as
  // unchanged.
  if (before.size() < 4) return ::testing::AssertionFailure() << "no modes saved before";
  unsigned long flags[4] = {after.c_iflag, after.c_oflag, after.c_cflag, after.c_lflag};
  const char* names[4] = {"iflag", "oflag", "cflag", "lflag"};
  for (int i = 0; i < 4; ++i)
    if (before[i] != flags[i])
      return ::testing::AssertionFailure()
             << names[i] << " " << std::hex << before[i] << " before, " << flags[i] << " after";
  // Field 4 belongs to c_cc[0]: in "500:5:bf:8a3b:3:1c" the 3 is compared with c_cc[0] and the 1c
  // with c_cc[1]. The loop stops at the shorter of the two lists.
  for (size_t i = 4; i < before.size() && i - 4 < NCCS; ++i)
    if (before[i] != after.c_cc[i - 4])
      return ::testing::AssertionFailure() << "c_cc[" << i - 4 << "] changed";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Terminal_Given_Back(PtySession& s, const WirloSandbox& box) {
  struct termios after;
  if (!s.Modes(&after)) return ::testing::AssertionFailure() << "the pty's modes cannot be read";
  ::testing::AssertionResult same = Same_Modes(box.Read("modes.before"), after);
  if (!same) return same;
  if (s.Alternate_Screen()) return ::testing::AssertionFailure() << "still on the alternate screen";
  if (!s.Cursor_Visible()) return ::testing::AssertionFailure() << "the cursor is hidden";
  if (!Ends_With(s.Raw_Output(), Restore_Bytes))
    return ::testing::AssertionFailure() << "the restore bytes are not the last ones sent";
  return ::testing::AssertionSuccess();
}

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

::testing::AssertionResult Answer(PtySession& s, const std::string& prompt,
                                  const std::string& line) {
  if (!Wait_Prompt(s, prompt))
    return ::testing::AssertionFailure() << "no prompt \"" << prompt << "\" on:\n"
                                         << s.Screen_Text();
  // A carriage return is what the Enter key sends.
  s.Send(line + "\r");
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Dismiss(PtySession& s, const std::string& popup_text,
                                   const std::string& key) {
  if (!Wait_Popup(s, popup_text))
    return ::testing::AssertionFailure() << "no popup \"" << popup_text << "\" on:\n"
                                         << s.Screen_Text();
  // The key goes out as given, so a popup that takes a line needs the "\r" in it, as Start_Log
  // does for the file name.
  s.Send(key);
  return ::testing::AssertionSuccess();
}

bool Paused(const PtySession& s) {
  return Frame_Complete(s) && s.Row(25).find("Press <Enter> to Proceed") != std::string::npos &&
         s.Cursor_Row() == 25;
}

::testing::AssertionResult Page_Through(PtySession& s, const std::string& popup_text,
                                        std::vector<std::string>* pages) {
  size_t seen = 0;  // a pause already showing counts
  for (int page = 0; page < 1000; ++page) {
    bool done = false;
    if (!s.Wait_Until([&] {
          // The popup is tested before the pause, so no further Enter is sent once it shows.
          done = Frame_Complete(s) && Popup_Text(s).find(popup_text) != std::string::npos;
          // After an Enter the old pause stays on the screen until the program answers. Asking for
          // more output than was seen keeps that one pause from being counted and answered twice.
          return done || (Paused(s) && s.Raw_Output().size() > seen);
        }))
      return ::testing::AssertionFailure()
             << "neither a pause nor \"" << popup_text << "\" (cursor at " << s.Cursor_Row() << ","
             << s.Cursor_Column() << ") on:\n"
             << s.Screen_Text();
    if (done) return ::testing::AssertionSuccess();
    if (pages) pages->push_back(s.Screen_Text());
    // Taken before the key is sent, so everything the program writes in reply counts as new.
    seen = s.Raw_Output().size();
    s.Send("\r");
  }
  return ::testing::AssertionFailure() << "no end of the pages";
}

::testing::AssertionResult Start_Log(PtySession& s, const std::string& name,
                                     const std::string& prompt) {
  ::testing::AssertionResult r = Answer(s, prompt, "log");
  // Each step needs the state the one before it left, so the first failure is returned as it is.
  if (!r) return r;
  r = Dismiss(s, "Enter LOG name", name + "\r");
  if (!r) return r;
  return Dismiss(s, "Logging Enabled/Resumed");
}

::testing::AssertionResult Quit(PtySession& s, const std::string& prompt) {
  if (!Wait_Prompt(s, prompt))
    return ::testing::AssertionFailure() << "no prompt \"" << prompt << "\" on:\n"
                                         << s.Screen_Text();
  s.Send("x\r");
  if (!s.Wait_Until([&] { return Frame_Complete(s) && s.Row_Trimmed(1) == "See Ya!"; }))
    return ::testing::AssertionFailure() << "no \"See Ya!\" on:\n" << s.Screen_Text();
  s.Send(" ");
  PtyExit e = s.Wait_Exit();
  // Death by a signal fails here as well, since only a normal exit sets a meaningful code.
  if (!e.exited || e.code != 0)
    return ::testing::AssertionFailure() << "ended: exited " << e.exited << " code " << e.code
                                         << " signalled " << e.signalled << " signal " << e.signal;
  return ::testing::AssertionSuccess();
}

}  // namespace wirlo

// Every menu run end to end: the PAF files stay byte for byte as they were,
// and nothing from the data reaches the terminal as a control code, even
// from a database whose names, places and notes are full of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

#include "paf/writer/paf_writer.h"
#include "platform/utf8.h"
#include "tests/e2e/pty_session.h"
#include "tests/e2e/wirlo_sandbox.h"

namespace wirlo {
namespace {

// Called with the screen at a few steady points: "rin summary", "note pad",
// "mrin summary", "rin listing", "note find".
using Look = std::function<void(PtySession&, const std::string& where)>;

// Runs every command and every menu answer once, logging all of it.
void Run_Every_Menu(PtySession& s, uint16_t rin, uint16_t mrin, bool photos, const Look& look) {
  // The main prompt as it reads while logging is on, which holds from Start_Log until the nolog
  // answer near the end. The function returns void because ASSERT_TRUE needs that; a failed step
  // leaves only this function, and the calling test goes on to its own checks.
  const std::string main_prompt = Nolog_Prompt;
  ASSERT_TRUE(Start_Log(s, "every.log"));
  ASSERT_TRUE(Answer(s, main_prompt, "h"));
  ASSERT_TRUE(s.Wait_For_Text("Cheat-Sheet")) << s.Screen_Text();
  s.Send("\r");
  ASSERT_TRUE(Answer(s, main_prompt, "test"));
  ASSERT_TRUE(s.Wait_For_Text("(default)")) << s.Screen_Text();
  s.Send(" ");
  ASSERT_TRUE(Dismiss(s, "Prompt?", "n"));
  ASSERT_TRUE(Dismiss(s, "You Did NOT Press Y"));
  ASSERT_TRUE(Answer(s, main_prompt, "photo"));
  ASSERT_TRUE(Dismiss(s, " Done! "));
  ASSERT_TRUE(Answer(s, main_prompt, "names"));
  ASSERT_TRUE(Dismiss(s, "Total names:"));
  ASSERT_TRUE(Answer(s, main_prompt, "wait"));
  ASSERT_TRUE(Dismiss(s, "Display will pause when full"));
  // The prompt is spelled out because it now offers NOWAIT; once that is answered, main_prompt
  // fits again.
  ASSERT_TRUE(Answer(s, "Enter RIN, MRIN, NOTE, H (help), NOLOG, NOWAIT, or X (exit): ", "nowait"));
  ASSERT_TRUE(Dismiss(s, "Display will NOT pause when full"));

  ASSERT_TRUE(Answer(s, main_prompt, "rin"));
  ASSERT_TRUE(Answer(s, Rin_Prompt, std::to_string(rin)));
  ASSERT_TRUE(Wait_Popup(s, "View Notes?")) << s.Screen_Text();
  // Waiting, looking and sending are separate steps here, where others use Dismiss, so that the
  // callback sees the screen while the popup is still open and no key has been sent.
  look(s, "rin summary");
  s.Send("y");
  ASSERT_TRUE(Wait_Popup(s, " Done! ")) << s.Screen_Text();
  look(s, "note pad");
  s.Send("\r");
  ASSERT_TRUE(Dismiss(s, "View Photo?", "y"));
  // Without a photo one more popup comes first; both paths then end at " Displayed!". A wrong
  // photos flag makes the run stop here.
  if (!photos) {
    ASSERT_TRUE(Dismiss(s, " No Photo for this Individual!"));
  }
  ASSERT_TRUE(Dismiss(s, " Displayed!"));
  ASSERT_TRUE(Answer(s, Rin_Prompt, "all"));
  ASSERT_TRUE(Wait_Popup(s, "Total RINs:")) << s.Screen_Text();
  look(s, "rin listing");
  s.Send("\r");
  // The second word completes the prompt, so "namef" expects "Enter a RIN Name filter". Enter
  // alone gives an empty filter, which still runs to " Done! ", unlike the empty find string
  // further down.
  const char* rin_filters[][2] = {{"namef", "Name"}, {"datef", "Date"}, {"placef", "Place"}};
  for (auto& f : rin_filters) {
    ASSERT_TRUE(Answer(s, Rin_Prompt, f[0]));
    ASSERT_TRUE(Dismiss(s, std::string("Enter a RIN ") + f[1] + " filter", "\r"));
    ASSERT_TRUE(Dismiss(s, " Done! "));
  }
  // 0 is made of digits, yet it gets the same message as a word would.
  ASSERT_TRUE(Answer(s, Rin_Prompt, "0"));
  ASSERT_TRUE(Dismiss(s, "Non-numeric RIN or invalid option: 0"));
  ASSERT_TRUE(Answer(s, Rin_Prompt, "x"));

  ASSERT_TRUE(Answer(s, main_prompt, "mrin"));
  ASSERT_TRUE(Answer(s, Mrin_Prompt, std::to_string(mrin)));
  ASSERT_TRUE(Wait_Popup(s, "View Photo?")) << s.Screen_Text();
  look(s, "mrin summary");
  s.Send("y");
  if (!photos) {
    ASSERT_TRUE(Dismiss(s, " No Photo for this Marriage!"));
  }
  ASSERT_TRUE(Dismiss(s, " Displayed!"));
  ASSERT_TRUE(Answer(s, Mrin_Prompt, "all"));
  ASSERT_TRUE(Dismiss(s, "Total MRINs:"));
  const char* mrin_filters[][2] = {{"namef", "Name"}, {"datef", "Date"}, {"placef", "Place"}};
  for (auto& f : mrin_filters) {
    ASSERT_TRUE(Answer(s, Mrin_Prompt, f[0]));
    ASSERT_TRUE(Dismiss(s, std::string("Enter a MRIN ") + f[1] + " filter", "\r"));
    ASSERT_TRUE(Dismiss(s, " Done! "));
  }
  ASSERT_TRUE(Answer(s, Mrin_Prompt, "x"));

  ASSERT_TRUE(Answer(s, main_prompt, "note"));
  ASSERT_TRUE(Answer(s, Note_Prompt, std::to_string(rin)));
  ASSERT_TRUE(Dismiss(s, " Done! "));
  ASSERT_TRUE(Answer(s, Note_Prompt, "all"));
  ASSERT_TRUE(Dismiss(s, "Done! Run Time:"));
  ASSERT_TRUE(Answer(s, Note_Prompt, "find"));
  // The word searched for has to occur in the notes for the find to show anything; the hostile
  // database puts "army" in two of them.
  ASSERT_TRUE(Dismiss(s, "Enter Note Find String", "army\r"));
  ASSERT_TRUE(Wait_Popup(s, "Done!")) << s.Screen_Text();
  look(s, "note find");
  s.Send("\r");
  // "f" leads to the same question as "find". This time the string is left empty, which must abort
  // the search.
  ASSERT_TRUE(Answer(s, Note_Prompt, "f"));
  ASSERT_TRUE(Dismiss(s, "Enter Note Find String", "\r"));
  ASSERT_TRUE(Dismiss(s, "Find aborted, no text specified!"));
  ASSERT_TRUE(Answer(s, Note_Prompt, "x"));

  ASSERT_TRUE(Answer(s, main_prompt, "export"));
  ASSERT_TRUE(Answer(s, Export_Prompt, "rin"));
  ASSERT_TRUE(Dismiss(s, "Done!"));
  ASSERT_TRUE(Answer(s, Export_Prompt, "mrin"));
  ASSERT_TRUE(Dismiss(s, "Done!"));
  ASSERT_TRUE(Answer(s, Export_Prompt, "csv"));
  ASSERT_TRUE(Dismiss(s, "Invalid option: csv"));
  ASSERT_TRUE(Answer(s, Export_Prompt, "x"));
  ASSERT_TRUE(Answer(s, main_prompt, "nolog"));
  ASSERT_TRUE(Dismiss(s, "Logging Disabled"));
  ASSERT_TRUE(Quit(s));
}

// Checks that the program's output holds nothing but what the renderer
// sends: printable ASCII, UTF-8 of code points from U+00A0 up, and these
// escape sequences: ESC [ ? digits h|l (cursor shown or hidden, the
// alternate screen), ESC [ digits;digits H (cursor moves), ESC [ H,
// ESC [ 2 J, and ESC [ parameters m (colours). No CR, LF or other C0 byte,
// no DEL, no C1 control in either form.
::testing::AssertionResult Only_Renderer_Output(const std::string& out) {
  // Builds the failure message with up to 24 bytes on either side: at byte 100 it shows 76 to 123.
  // Control bytes are spelled out as \x1B and the like, so that the message cannot act on the
  // terminal it is printed to. The test for at < 24 keeps the unsigned subtraction from wrapping.
  auto fail = [&](size_t at, const char* what) {
    size_t from = at < 24 ? 0 : at - 24;
    std::string context;
    for (size_t i = from; i < out.size() && i < at + 24; ++i) {
      unsigned char c = static_cast<unsigned char>(out[i]);
      if (c < 0x20 || c == 0x7F) {
        char hex[8];
        snprintf(hex, sizeof hex, "\\x%02X", c);
        context += hex;
      } else {
        context += out[i];
      }
    }
    return ::testing::AssertionFailure() << what << " at byte " << at << ": " << context;
  };
  // At the top of the loop i stands at the start of a character or of an escape sequence. Each
  // branch moves past the whole of it or fails, so the loop ends.
  size_t i = 0;
  while (i < out.size()) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c == 0x1B) {
      if (i + 1 >= out.size() || out[i + 1] != '[') return fail(i, "ESC not starting a CSI");
      size_t j = i + 2;
      bool private_mode = j < out.size() && out[j] == '?';
      if (private_mode) ++j;
      size_t params = j;
      while (j < out.size() && ((out[j] >= '0' && out[j] <= '9') || out[j] == ';')) ++j;
      // Output that stops inside a sequence is refused, so the check belongs after the program has
      // quit, not in the middle of a run.
      if (j >= out.size()) return fail(i, "sequence cut off");
      std::string p = out.substr(params, j - params);
      char final = out[j];
      // The parameters are compared as a whole, so "?25h" passes and "?25;1049h" does not. H and m
      // take any digits and semicolons, while J must have exactly "2"; "\x1b[K" and "\x1b[6n" fail
      // on their final letter.
      bool ok = private_mode ? ((final == 'h' || final == 'l') && (p == "25" || p == "1049"))
                             : (final == 'm' || final == 'H' || (final == 'J' && p == "2"));
      if (!ok) return fail(i, "escape sequence the renderer does not send");
      i = j + 1;
      continue;
    }
    if (c < 0x20 || c == 0x7F) return fail(i, "control byte");
    // The two forms of a C1 control fail at different places: C2 9B is valid UTF-8 for U+009B and
    // is caught by the range test, while a lone 9B is not UTF-8 at all.
    Utf8Char ch = Read_Utf8(out, i);
    if (!ch.Valid) return fail(i, "not UTF-8");
    if (ch.Code_Point >= 0x80 && ch.Code_Point < 0xA0) return fail(i, "C1 control");
    i += ch.Length;
  }
  return ::testing::AssertionSuccess();
}

// Tries the checker itself, since a check that let everything through would make the two tests
// below pass for nothing. Some literals are split because a hex escape takes in every hex digit
// that follows: "\x9B31m" in one piece would not be the byte 9B and then "31m".
TEST(ReadOnlyTest, TheOutputCheckRefusesWhatTheRendererNeverSends) {
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
  } cases[] = {
      {"frame",
       "\x1b[?1049h\x1b[0m\x1b[H\x1b[2J\x1b[?25l\x1b[2;3H\x1b[37;44m\xE2\x95\x92"
       "A\x1b[?25h",
       true},
      {"line feed", "abc\ndef", false},
      {"carriage return", "abc\r", false},
      {"bell", "\x07", false},
      {"DEL", "\x7f", false},
      {"OSC", "\x1b]0;title\x07", false},
      {"lone ESC", "\x1b(0", false},
      {"erase to the end", "\x1b[K", false},
      {"device status query", "\x1b[6n", false},
      {"C1 CSI as UTF-8",
       "\xC2\x9B"
       "31m",
       false},
      {"raw C1 byte",
       "\x9B"
       "31m",
       false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<bool>(Only_Renderer_Output(c.bytes)), c.ok) << c.name;
}

// Runs on the sandbox's sample data, where RIN 12 and MRIN 4 both have a photo. The script notes
// each file it is asked to show, so viewed.txt proves that each was opened once, the individual's
// before the marriage's. The database files are then compared with the samples themselves.
TEST(ReadOnlyTest, EveryMenuLeavesThePafFilesUnchanged) {
  WirloSandbox box;
  // A quiet viewer, so that all the terminal gets is the program's output.
  box.Write_Script("PHOTO.DRV", "#!/bin/sh\necho \"$1\" >> viewed.txt\n");
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  Run_Every_Menu(s, 12, 4, true, [](PtySession&, const std::string&) {});
  EXPECT_EQ(box.Read("viewed.txt"), "~RIN12.GIF\n~MRIN4.GIF\n");
  for (const char* name : Database_Files)
    EXPECT_EQ(box.Read(name), Read_File(Sample_Database_Dir() + "/" + name)) << name << " changed";
  EXPECT_TRUE(Only_Renderer_Output(s.Raw_Output()));
  // The log saw the reports (the export header among them).
  EXPECT_NE(box.Read("every.log").find("RIN,Name,Parent's MRIN"), std::string::npos);
}

// Every C0 byte but NUL, and DEL, in the tokens, places and notes.
void Write_Hostile_Database(const WirloSandbox& box) {
  PafWriter w;
  std::string low, high;
  // The two strings share out the bytes: low gets 1 to 17 and high gets 18 to 31 and then DEL, 17
  // and 15 bytes. A further use of the pair covers all of them.
  for (int c = 1; c <= 17; ++c) low += static_cast<char>(c);
  for (int c = 18; c <= 31; ++c) high += static_cast<char>(c);
  high += '\x7F';
  PafWriter::Person one;
  // An erase-screen sequence in the middle of a name. The test looks for this very text on the
  // screen and in the log, so the two must change together.
  one.Given = {"Esc\x1b[2Jape", low, high};
  one.Surname = "\x1b]0;title\x07Z";
  one.Title = "\r\n\t\b";
  one.Birth = Date_Of(1850);
  // Byte 9B is the single-byte form of ESC [, so this covers a sequence that holds no ESC.
  one.Birth_Place = {
      "\x7f"
      "Del",
      "\x9b[31mCsi", "\x1b[5mBlink"};
  one.Parent_MRIN = 0;
  // Mixes line feeds, which are ordinary in a note, with bytes that would move the cursor, ring
  // the bell or clear the screen. "army" is what the menu run searches for.
  one.Note =
      "army \x1b[31m red\nbell \x07 back \x08\x08 tab \t cr \r lf-less\n\x1b[2J\x1b[H cleared";
  PafWriter::Person two;
  two.Given = {"Anna"};
  two.Surname = "\x1b[8mHidden";
  two.Sex = 'F';
  two.Death = Date_Of(1901);
  two.Death_Place = {low, high};
  PafWriter::Person child;
  child.Given = {"\x05\x06"};
  child.Surname = "\x1b[2J";
  child.Parent_MRIN = 1;
  child.Note = "\x0e\x0f army \x1b(0 line drawing";
  // The order matters: Husband 1 and Wife 2 below mean the first and second person added, and the
  // test opens RIN 1 expecting the name from one. The child's Parent_MRIN of 1 is likewise the
  // only marriage.
  w.Individual(one);
  w.Individual(two);
  w.Individual(child);
  PafWriter::Couple couple;
  couple.Husband = 1;
  couple.Wife = 2;
  couple.Date = Date_Of(1875);
  // A terminal that obeyed this query would answer with its cursor position, and the program would
  // read the answer as typed keys.
  couple.Place = {"\x1b[6n",
                  "\x1b"
                  "c reset"};
  w.Marriage(couple);
  ASSERT_TRUE(w.Write_To_Directory(box.Path()));
}

TEST(ReadOnlyTest, NoControlByteFromTheDataReachesTheTerminal) {
  WirloSandbox box;
  // With the photos gone the run takes the "No Photo" path, which is why it is called with photos
  // false.
  for (const char* photo : {"RIN1.GIF", "RIN7.GIF", "RIN7.BMP", "RIN12.GIF", "RIN43.BMP",
                            "RIN50.GIF", "MRIN4.GIF", "MRIN6.GIF", "MRIN7.BMP", "MRIN20.GIF"})
    box.Remove(photo);
  Write_Hostile_Database(box);
  // Taken after the hostile files are written and before the program starts. They differ from the
  // samples, so this copy is what the final comparison needs.
  std::map<std::string, std::string> paf;
  for (const char* name : Database_Files) paf[name] = box.Read(name);
  std::map<std::string, std::string> screens;
  PtySession s;
  WIRLO_START_OR_SKIP(s, box.Options());
  // Each screen is copied when its point is reached, because later output overwrites it. A point
  // never reached leaves an empty string, and the search for it below then fails.
  Run_Every_Menu(s, 1, 1, false, [&](PtySession& p, const std::string& where) {
    screens[where] = p.Screen_Text();
  });
  EXPECT_TRUE(Only_Renderer_Output(s.Raw_Output()));
  // The bytes show as their code page 437 glyphs: ESC as a left arrow.
  EXPECT_NE(screens["rin summary"].find("Esc\u2190[2Jape"), std::string::npos)
      << screens["rin summary"];
  EXPECT_NE(screens["note pad"].find("army \u2190[31m red"), std::string::npos)
      << screens["note pad"];
  EXPECT_NE(screens["mrin summary"].find("\u2190[6n"), std::string::npos)
      << screens["mrin summary"];
  EXPECT_NE(screens["note find"].find("army"), std::string::npos) << screens["note find"];
  // The log keeps the bytes as they are.
  EXPECT_NE(box.Read("every.log").find("Esc\x1b[2Jape"), std::string::npos);
  for (const char* name : Database_Files)
    EXPECT_EQ(box.Read(name), paf[name]) << name << " changed";
}

}  // namespace
}  // namespace wirlo

// Names, places and notes holding every byte value 1 to 255 reach the
// terminal only as code page 437 glyphs: the rendered frames hold no control
// byte but the escape sequences the renderer writes itself.
#include <gtest/gtest.h>

#include <set>

#include "console/stop_request.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/notes.h"
#include "platform/cp437.h"
#include "platform/renderer.h"
#include "platform/screen_grid.h"
#include "platform/testing/test_database.h"
#include "platform/utf8.h"
#include "reports/mrin_menu.h"
#include "reports/note_menu.h"
#include "reports/report_test_support.h"
#include "reports/rin_menu.h"

namespace wirlo {
namespace {

// Fifteen tokens of 17 bytes hold the values 1 to 255 once each; one
// individual's five name pieces and ten place pieces point at all of them.
PafWriter Hostile_Database() {
  PafWriter w;
  uint16_t token[15];
  for (int i = 0; i < 15; ++i) {
    std::string bytes;
    for (int b = 1 + 17 * i; b <= 17 * (i + 1); ++b) bytes.push_back(static_cast<char>(b));
    token[i] = w.Raw_Name(bytes);
  }
  IndividualRecord r{};
  r.Name = NamePointers{{token[0], token[1], token[2]}, token[3], token[4]};
  r.Sex_Byte = 'F';
  for (int i = 0; i < 5; ++i) {
    r.Birth_Place[i] = token[5 + i];
    r.Death_Place[i] = token[10 + i];
  }
  // Every data byte that is text (2 to 255), then the end of the pad.
  std::string note;
  for (int b = 2; b <= 255; ++b) note.push_back(static_cast<char>(b));
  note += std::string(3, '\0');
  r.Note_Pointer = w.Note_Stream(note);
  w.Individual_Record(r);
  w.Individual_Record(r);
  MarriageRecord m{};
  m.Husband_RIN = 1;
  m.Wife_RIN = 2;
  for (int i = 0; i < 5; ++i) m.Place[i] = token[5 + i];
  w.Marriage_Record(m);
  return w;
}

// Writes the texts into grids row by row, a new grid when one is full.
std::vector<ScreenGrid> Grids_Of(const std::vector<std::string>& texts) {
  std::vector<ScreenGrid> grids(1);
  int row = 1;
  for (const std::string& text : texts) {
    for (size_t at = 0; at < text.size() || at == 0; at += 80) {
      if (row > 25) {
        grids.emplace_back();
        row = 1;
      }
      ScreenGrid& grid = grids.back();
      // Colours change along the way, so the frames carry colour sequences.
      grid.Set_Text_Colour(static_cast<uint8_t>(row % 16));
      grid.Set_Back_Colour(static_cast<uint8_t>((row * 5) % 17));
      grid.Set_Cursor(row++, 1);
      grid.Write_Text(std::string_view(text).substr(at, 80));
    }
  }
  return grids;
}

// Splits terminal output into the code points it shows, failing on any
// control byte that does not open a CSI sequence (ESC [ parameters final).
void Check_Output(const std::string& out, std::set<uint32_t>& shown) {
  for (size_t i = 0; i < out.size();) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c == 0x1B) {
      ASSERT_LT(i + 1, out.size()) << "ESC at the end of the output";
      ASSERT_EQ(out[i + 1], '[') << "ESC not opening a CSI sequence at " << i;
      size_t j = i + 2;
      while (j < out.size() && out[j] >= 0x30 && out[j] <= 0x3F) ++j;
      while (j < out.size() && out[j] >= 0x20 && out[j] <= 0x2F) ++j;
      ASSERT_LT(j, out.size()) << "a CSI sequence without its final byte";
      ASSERT_TRUE(out[j] >= 0x40 && out[j] <= 0x7E)
          << "a CSI sequence with a bad final byte at " << j;
      i = j + 1;
      continue;
    }
    ASSERT_FALSE(c < 0x20 || c == 0x7F) << "control byte " << int(c) << " at " << i;
    // One UTF-8 character; C1 controls (U+0080 to U+009F) are as bad as C0.
    Utf8Char ch = Read_Utf8(out, i);
    ASSERT_TRUE(ch.Valid) << "bad UTF-8 at " << i;
    uint32_t code = ch.Code_Point;
    ASSERT_FALSE(code >= 0x80 && code <= 0x9F) << "C1 control U+" << std::hex << code;
    shown.insert(code);
    i += ch.Length;
  }
}

TEST(HostileText, EveryByteReachesTheTerminalAsItsGlyph) {
  TestDatabase t;
  t.Open(Hostile_Database());
  ASSERT_TRUE(Resolve_RIN_Name(t.db, 1).Ok());
  std::vector<std::string> texts = {t.db.Rin.Full_Name, t.db.Rin.Birth_Place, t.db.Rin.Death_Place};
  std::set<uint8_t> bytes;
  for (const std::string& text : texts) bytes.insert(text.begin(), text.end());
  for (int b = 1; b <= 255; ++b)
    ASSERT_TRUE(bytes.count(static_cast<uint8_t>(b))) << "fixture lacks byte " << b;

  ASSERT_TRUE(Resolve_MRIN_Name(t.db, 1).Ok());
  texts.push_back(t.db.Mrin.Couple_Text);
  texts.push_back(t.db.Mrin.Marriage_Place);
  ASSERT_TRUE(Print_Note_Pad(t.db, 1).Ok());
  ASSERT_TRUE(Find_In_Notes(t.db, "\x1B").Ok());
  texts.insert(texts.end(), t.host.lines.begin(), t.host.lines.end());
  ASSERT_TRUE(t.host.errors.empty());

  std::vector<ScreenGrid> grids = Grids_Of(texts);
  struct Case {
    const char* name;
    ColourMode colours;
    bool from_blank;  // a frame of changes against a blank screen, not a full paint
  } cases[] = {
      {"full paint, 16 colours", ColourMode::Ansi16, false},
      {"full paint, truecolor", ColourMode::Truecolor, false},
      {"changes, 16 colours", ColourMode::Ansi16, true},
      {"changes, truecolor", ColourMode::Truecolor, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderTarget target;
    target.Colours = c.colours;
    std::set<uint32_t> shown;
    ScreenGrid blank;
    const ScreenGrid* previous = c.from_blank ? &blank : nullptr;
    for (const ScreenGrid& grid : grids) {
      std::string out = Render_Frame(previous, grid, target);
      Check_Output(out, shown);
      if (HasFatalFailure()) return;
      previous = &grid;
    }
    // A blank may be drawn by moving past it, so byte 32 need not be sent.
    for (int b = 1; b <= 255; ++b) {
      if (b == ' ') continue;
      uint32_t glyph = Cp437_To_Unicode(static_cast<uint8_t>(b));
      EXPECT_TRUE(shown.count(glyph))
          << "byte " << b << " never shown as its glyph U+" << std::hex << glyph;
    }
  }
}

// The same records through the report commands, with the screen rendered
// at every key wait: the summaries, listings and note pads bring no control
// byte to the terminal either.
TEST(HostileText, ReportScreensCarryNoControlBytes) {
  ReportRun run;
  run.Open(Hostile_Database());
  RunContext& app = run.app;
  run.fake.keys.Type(std::string(400, ' '));
  try {
    Show_RIN_Summary(app, 1);
    List_All_RINs(app);
    Show_MRIN_Summary(app, 1);
    List_All_MRINs(app);
    Show_One_Note_Pad(app, 1);
    List_All_Note_Pads(app);
  } catch (const StopRequest&) {
    FAIL() << "the reports wanted more than 400 keys";
  }
  run.Keep(run.grid);

  RenderTarget target;
  std::set<uint32_t> shown;
  const ScreenGrid* previous = nullptr;
  for (const ScreenGrid& screen : run.screens) {
    Check_Output(Render_Frame(previous, screen, target), shown);
    if (HasFatalFailure()) return;
    previous = &screen;
  }
  // The first bytes of the name and of the note reached the screen as glyphs.
  EXPECT_TRUE(shown.count(Cp437_To_Unicode(1)));   // U+263A
  EXPECT_TRUE(shown.count(Cp437_To_Unicode(7)));   // U+2022, not BEL
  EXPECT_TRUE(shown.count(Cp437_To_Unicode(27)));  // U+2190, not ESC
}

}  // namespace
}  // namespace wirlo

/*
 * Prints note pads and searches them, either from the menu loop or through direct calls.
 * Run_Note_Menu reads an answer and hands it to the listing, the search or a single pad, each of
 * which returns to the prompt when its closing popup is done. A pad's heading takes the name from
 * db.Rin, so Resolve_RIN_Name has to run before Print_Pad_Heading, while Print_Note_Pad and
 * Find_In_Notes write the note lines themselves.
 */
#include "reports/note_menu.h"

#include "console/frames.h"
#include "paf/individual.h"
#include "paf/notes.h"
#include "reports/record_number.h"
#include "reports/report_text.h"

namespace wirlo {

namespace {

constexpr const char* Note_Prompt = "Enter a Valid RIN, All, F (Find), or X (exit): ";
constexpr const char* End_Of_Pad = " ------------- End of Note Pad --------------";

// The heading of a pad, its underline and the blank line under them.
void Print_Pad_Heading(RunContext& app, uint16_t rin) {
  std::string heading =
      Format_Text(" Note Pad of %s {%d}:", app.db.Rin.Full_Name.c_str(), static_cast<int>(rin));
  Print(app, heading);
  // Takes the heading itself, so the rule matches its length whatever the name.
  Print_Underline(app, heading);
  Print(app, " ");
}

}  // namespace

void Run_Note_Menu(RunContext& app) {
  for (;;) {
    Read_Menu_Answer(app, Note_Prompt);
    const std::string& answer = app.Command_Text;
    if (answer == "x") return;
    // Tested as a whole word before the letter f and before numbers; the answer arrives in lower
    // case, so "ALL" matches.
    if (answer == "all") {
      List_All_Note_Pads(app);
      continue;
    }
    // Any word that begins with f searches, "fall" included.
    if (!answer.empty() && answer[0] == 'f') {
      Run_Note_Find(app);
      continue;
    }
    // Gives 0 for a word, an empty answer and "0" alike; "2nd" reads as 2, and "-3" wraps to
    // 65533, which Show_One_Note_Pad then rejects.
    uint16_t rin = Read_Record_Number(answer);
    if (rin == 0) {
      Show_Message(app.console, "Non-numeric RIN: " + answer);
      continue;
    }
    Show_One_Note_Pad(app, rin);
  }
}

void List_All_Note_Pads(RunContext& app) {
  PafDatabase& db = app.db;
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print(app, "~o~ ------------ Notes Listing (All) -----------");
  long start = Elapsed_Seconds(app);
  uint32_t count = db.RIN_Count;
  // Counts in 32 bits: a 16-bit counter would wrap to 0 after 65535 and never pass a count that
  // high.
  for (uint32_t r = 1; r <= count; ++r) {
    uint16_t rin = static_cast<uint16_t>(r);
    Show_Record_Progress(app, r, count);
    Resolve_RIN_Name(db, rin);
    Print(app, " ");
    Print_Pad_Heading(app, rin);
    Print_Note_Pad(db, rin);
    Print(app, " ");
    Print(app, End_Of_Pad);
    Print(app, " ");
  }
  // Read before the popup, so the wait for a key is not part of the run time.
  long end = Elapsed_Seconds(app);
  std::string total = Format_Text("Done! Run Time: %ld Seconds", end - start);
  Print(app, Log_Blank);
  Print(app, "~o~ ----------- End of Notes Listing -----------");
  Show_Message(app.console, total);
  Clear_Report_Area(app.report);
}

void Run_Note_Find(RunContext& app) {
  // Asked over the sub-prompt screen, without redrawing the title bar.
  Ask_Text(app.console, "Enter Note Find String");
  Clear_Report_Area(app.report);
  const std::string text = app.console.Reply_Text;
  // Leaves before the heading is printed, so an aborted search writes nothing to the log.
  if (text.empty()) {
    Show_Error(app.console, "Find aborted, no text specified!");
    return;
  }
  Print(app, Log_Blank);
  Print(app, Log_Blank);
  Print_Text(app, "~o~ ------ Note search for string: %s ------", text.c_str());
  Find_In_Notes(app.db, text);
  Print(app, Log_Blank);
  Print(app, "~o~ ------------ End of Note Search ------------");
  Show_Error(app.console, "Done!");
  Clear_Report_Area(app.report);
}

void Show_One_Note_Pad(RunContext& app, uint16_t rin) {
  if (!Resolve_RIN_Name(app.db, rin).Ok()) {
    Show_Message(app.console, Format_Text("Invalid RIN: %u", static_cast<unsigned>(rin)));
    return;
  }
  Print(app, " ");
  Print(app, Log_Blank);
  Print_Pad_Heading(app, rin);
  Print_Note_Pad(app.db, rin);
  // "~o~" keeps this line off the screen, unlike in the full listing. The std::string is needed
  // because two C strings cannot be joined with +.
  Print(app, std::string("~o~") + End_Of_Pad);
  Show_Message(app.console, " Done! ");
  Clear_Report_Area(app.report);
}

}  // namespace wirlo

/*
 * Prints one individual's note pad and searches the notes of all individuals. Both resolve a RIN
 * into a view of their own, take its note pointer, and have Read_Note_Lines open the file and run
 * the line splitter they pass in. The two splitters part the same bytes differently, so the search
 * can find text that the pad does not print. A file that cannot be opened or read shows one error
 * and ends the operation.
 */
#include "paf/notes.h"

#include <algorithm>

#include "paf/individual.h"
#include "platform/ascii_fold.h"

namespace wirlo {

namespace {

void Show_Open_Error(PafDatabase& db) {
  db.host.Show_Error(std::string("Error opening: ") + Notes_File);
}

// Prints the search's matches of one individual's lines.
void Print_Matches(PafDatabase& db, uint16_t rin, const RinView& person,
                   const std::vector<std::string>& lines, std::string_view text) {
  bool headed = false;
  for (const std::string& line : lines) {
    if (!Contains_Text(line, text)) continue;
    // The heading waits for the first match, so an individual without one prints nothing.
    if (!headed) {
      std::string heading = "String(s) found in notes for " + person.Full_Name +
                            ", RIN: " + std::to_string(rin) + ":";
      db.host.Print_Line(" ");
      db.host.Print_Line(heading);
      db.host.Print_Line(std::string(heading.size(), '-'));
      headed = true;
    }
    db.host.Print_Line("\xFA " + line);
  }
}

// The lines of the note that starts at first_block, as lines_of splits
// them, with NOTES2.DAT open only meanwhile. A file that cannot be opened
// or read shows the error and says why.
Status Read_Note_Lines(PafDatabase& db, uint16_t first_block,
                       std::vector<std::string> (*lines_of)(NoteStream& stream),
                       std::vector<std::string>& lines) {
  ReadHandle file(db.files, Notes_File);
  if (!file.Is_Open()) {
    Show_Open_Error(db);
    return file.Open_Status();
  }
  NoteStream stream(file, first_block);
  lines = lines_of(stream);
  // A failed read looks like the end of the stream to the splitter, so it is checked after the
  // split; otherwise half a note would pass for a whole one.
  if (!stream.Read_Status().Ok()) {
    Show_Open_Error(db);
    return stream.Read_Status();
  }
  return Status{};
}

}  // namespace

std::vector<std::string> Note_Pad_Lines(NoteStream& stream) {
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    int c = stream.Next();
    if (c < 0) {
      lines.push_back(line);
      lines.push_back(" ");
      return lines;
    }
    if (c == 1) continue;
    if (c != 0) {
      line.push_back(static_cast<char>(c));
      // Takes the rest of the plain run in one piece, up to a control byte or the end of the
      // block.
      stream.Take_Plain(line);
      continue;
    }
    int x = stream.Next();
    if (x != 0) {
      lines.push_back(line);
      // The stream ended right after a single 0, so no blank line follows.
      if (x < 0) return lines;
      line.clear();
      lines.push_back(" ");
      continue;
    }
    int y = stream.Next();
    lines.push_back(line);
    // Covers both the closing 0, 0, 0 and a stream that ends after 0, 0.
    if (y <= 0) return lines;
    line.clear();
    // The byte after 0, 0 already belongs to the next line: "ab", 0, 0, "cd" carries the 'c' over
    // here. A 1 is no character and is dropped.
    if (y != 1) line.push_back(static_cast<char>(y));
  }
}

std::vector<std::string> Search_Lines(NoteStream& stream) {
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    int c = stream.Next();
    if (c < 0) return lines;
    if (c == 1) continue;
    if (c != 0) {
      line.push_back(static_cast<char>(c));
      stream.Take_Plain(line);
      continue;
    }
    int x = stream.Next();
    if (x < 0) return lines;
    // Sequences are taken in pairs, so a third 0 starts a new pair, and a run of zeros gives lines
    // of one blank.
    if (x == 0 || x == 1) {
      lines.push_back(line);
      line.assign(1, ' ');
    } else {
      line.push_back(' ');
    }
  }
}

Status Print_Note_Pad(PafDatabase& db, uint16_t rin) {
  if (rin == 0 || rin > db.RIN_Count) return Failure(Fault::Not_Found, "no such RIN");
  RinView person;
  Resolve_RIN_Into(db, rin, person);
  // Tested before the file is opened, so this answer does not depend on NOTES2.DAT.
  if (person.Note_Pointer == 0) {
    db.host.Print_Line(No_Notes_Text);
    return Status{};
  }
  std::vector<std::string> lines;
  // The whole pad is gathered before the first line is printed, so a read that fails halfway
  // prints nothing.
  Status read = Read_Note_Lines(db, person.Note_Pointer, Note_Pad_Lines, lines);
  if (!read.Ok()) return read;
  for (const std::string& line : lines) db.host.Print_Line(line);
  return read;
}

Status Find_In_Notes(PafDatabase& db, std::string_view text) {
  std::string search(text);
  // The line buffer the search is allowed; its refusal is reported as a line.
  std::unique_ptr<uint8_t[]> line_buffer = db.memory.Obtain_Buffer(256);
  if (!line_buffer) {
    db.host.Print_Line("Not enough memory for find routine.");
    return Failure(Fault::Io, "not enough memory for the find routine");
  }
  // Progress counts from 0, so three individuals report 0, 1 and 2 of 2. Without the test for 0
  // the unsigned subtraction would wrap round.
  uint32_t last = db.RIN_Count == 0 ? 0 : db.RIN_Count - 1u;
  RinView person;  // every individual in turn
  // The counter is wider than a RIN; a 16-bit one could never pass a count of 65535, and the loop
  // would not end.
  for (uint32_t r = 1; r <= db.RIN_Count; ++r) {
    uint16_t rin = static_cast<uint16_t>(r);
    db.host.Show_Progress(r - 1, last);
    Resolve_RIN_Into(db, rin, person);
    if (person.Note_Pointer == 0) continue;
    std::vector<std::string> lines;
    Status read = Read_Note_Lines(db, person.Note_Pointer, Search_Lines, lines);
    // Matches printed for earlier individuals stay; the rest are not searched.
    if (!read.Ok()) return read;
    Print_Matches(db, rin, person, lines, search);
  }
  db.host.Show_Progress(1, 1);
  return Status{};
}

bool Contains_Text(std::string_view text, std::string_view search) {
  // Needed when both texts are empty: std::search would return the beginning, which is then also
  // the end and would read as not found.
  if (search.empty()) return true;
  auto equal = [](char a, char b) { return Ascii_Lower(a) == Ascii_Lower(b); };
  return std::search(text.begin(), text.end(), search.begin(), search.end(), equal) != text.end();
}

}  // namespace wirlo

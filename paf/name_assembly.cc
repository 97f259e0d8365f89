/*
 * Builds one piece of text from name table tokens. Each token found is appended with the separator
 * that belongs after it, so a missing one leaves no gap, and the separator left at the end is cut
 * off by the shared last step. That step also puts in the not-known text when nothing was found.
 */
#include "paf/name_assembly.h"

#include "paf/name_table.h"

namespace wirlo {

namespace {

void Append_Token(PafDatabase& db, std::string& text, uint16_t pointer,
                  std::string_view separator) {
  // The view holds until the next lookup, so its bytes are copied into text at once.
  std::string_view token = Find_Name_Token(db, pointer);
  if (token.empty()) return;
  text += token;
  text += separator;
}

void Finish(std::string& text) {
  Trim_Joined(text);
  if (text.empty()) text = Not_Known_Text;
}

}  // namespace

void Trim_Joined(std::string& text) {
  // The blank goes first because a separator is ", ": "Lee, " becomes "Lee," and then "Lee".
  if (!text.empty() && text.back() == ' ') text.pop_back();
  if (!text.empty() && text.back() == ',') text.pop_back();
}

void Assemble_Full_Name_Into(PafDatabase& db, const NamePointers& name, std::string& text) {
  text.clear();
  for (uint16_t given : name.Given) Append_Token(db, text, given, " ");
  Append_Token(db, text, name.Surname, ", ");
  Append_Token(db, text, name.Suffix, "");
  Finish(text);
}

void Assemble_Place_Into(PafDatabase& db, const uint16_t (&place)[5], std::string& text) {
  text.clear();
  for (int i = 0; i < 5; ++i) Append_Token(db, text, place[i], i < 4 ? ", " : "");
  Finish(text);
}

std::string Assemble_Place(PafDatabase& db, const uint16_t (&place)[5]) {
  std::string text;
  Assemble_Place_Into(db, place, text);
  return text;
}

}  // namespace wirlo

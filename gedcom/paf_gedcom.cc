#include "gedcom/paf_gedcom.h"

#include <string>

#include "gedcom/gedcom_text.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_assembly.h"
#include "paf/name_table.h"
#include "paf/note_chain.h"
#include "paf/notes.h"
#include "paf/paf_date.h"

namespace wirlo {

namespace {

class Loader {
 public:
  Loader(PafDatabase& db, GedcomModel& model) : db_(db), model_(model) {}

  GedcomLoadReport Run() {
    model_ = GedcomModel{};
    indiv_length_ = File_Length(Indiv_File);
    marr_length_ = File_Length(Marr_File);
    last_ = static_cast<uint32_t>(db_.MRIN_Count) + db_.RIN_Count;
    if (last_ > 0) --last_;
    for (uint32_t m = 1; m <= db_.MRIN_Count; ++m) Marriage(static_cast<uint16_t>(m));
    ReadHandle notes(db_.files, Notes_File);
    notes_ = &notes;
    for (uint32_t r = 1; r <= db_.RIN_Count; ++r) Individual(static_cast<uint16_t>(r));
    notes_ = nullptr;
    if (step_ > 0) db_.host.Show_Progress(last_, last_);
    Link_Gedcom_Model(model_);
    return report_;
  }

 private:
  int64_t File_Length(const char* name) {
    ReadHandle file(db_.files, name);
    return file.Is_Open() ? file.Length() : -1;
  }

  void Progress() { db_.host.Show_Progress(step_++, last_); }

  void Problem(const char* kind, uint16_t number, const std::string& text) {
    db_.host.Show_Error(std::string(kind) + " " + std::to_string(number) + ": " + text);
  }

  // A record is left out when it cannot be read or the file ends inside it.
  bool Readable(int read_result, const char* kind, uint16_t number, int64_t file_length,
                uint32_t record_size, const char* file_name) {
    if (read_result != 0) {
      Problem(kind, number, "the record cannot be read; left out");
    } else if (file_length >= 0 && (static_cast<int64_t>(number) + 1) * record_size > file_length) {
      Problem(kind, number,
              std::string("the record is cut short by the end of ") + file_name + "; left out");
    } else {
      return true;
    }
    ++report_.Skipped_Records;
    return false;
  }

  // One token, without the blanks at its ends; "" for none.
  std::string Token(uint16_t pointer, const char* kind, uint16_t number) {
    if (pointer == 0) return std::string();
    if (pointer > db_.Name_Count) {
      Problem(kind, number, "name token " + std::to_string(pointer) + " is not in NAME2.DAT");
      ++report_.Damaged_Links;
      return std::string();
    }
    Lookup_Name_Token(db_, pointer);
    return Trim_Blanks(db_.Name_Token);
  }

  std::string Place(const uint16_t (&pointers)[5], const char* kind, uint16_t number) {
    bool any = false;
    for (uint16_t p : pointers) {
      if (p > db_.Name_Count) Token(p, kind, number);  // reports it
      any = any || (p != 0 && p <= db_.Name_Count);
    }
    if (!any) return std::string();
    std::string place = Assemble_Place(db_, pointers);
    return place == Not_Known_Text ? std::string() : place;
  }

  GedcomDate Date(const uint8_t* bytes) {
    return GedcomDate{Unpack_Date(bytes), Decode_Date(bytes[0], bytes[1], bytes[2], bytes[3])};
  }

  void Link_Check(uint16_t target, uint16_t count, const char* kind, uint16_t number,
                  const char* what, const char* file_name) {
    if (target == 0 || target <= count) return;
    Problem(kind, number,
            std::string(what) + " " + std::to_string(target) + " is not in " + file_name +
                "; link dropped");
    ++report_.Damaged_Links;
  }

  void Marriage(uint16_t mrin) {
    Progress();
    MarriageRecord record;
    int read = Read_Marriage(db_, mrin, record);
    if (!Readable(read, "MRIN", mrin, marr_length_, Marriage_Record_Size, Marr_File)) return;
    if (record.Is_Deleted()) return;
    GedcomFamily family;
    family.MRIN = mrin;
    Link_Check(record.Husband_RIN, db_.RIN_Count, "MRIN", mrin, "husband RIN", Indiv_File);
    Link_Check(record.Wife_RIN, db_.RIN_Count, "MRIN", mrin, "wife RIN", Indiv_File);
    family.Husband_RIN = record.Husband_RIN;
    family.Wife_RIN = record.Wife_RIN;
    family.Marriage.Date = Date(record.Date);
    family.Marriage.Place = Place(record.Place, "MRIN", mrin);
    family.Divorced = record.Is_Divorced();
    model_.Families.push_back(std::move(family));
  }

  void Individual(uint16_t rin) {
    Progress();
    IndividualRecord record;
    int read = Read_Individual(db_, rin, record);
    if (!Readable(read, "RIN", rin, indiv_length_, Individual_Record_Size, Indiv_File)) return;
    if (record.Is_Deleted()) return;
    GedcomPerson person;
    person.RIN = rin;
    for (uint16_t given : record.Name.Given) {
      std::string piece = Token(given, "RIN", rin);
      if (!piece.empty()) person.Given.push_back(std::move(piece));
    }
    person.Surname = Token(record.Name.Surname, "RIN", rin);
    person.Title = Token(record.Name.Suffix, "RIN", rin);
    person.Sex = record.Sex_Byte == 'M' ? 'M' : record.Sex_Byte == 'F' ? 'F' : 'U';
    person.Birth.Date = Date(record.Birth_Date);
    person.Birth.Place = Place(record.Birth_Place, "RIN", rin);
    person.Death.Date = Date(record.Death_Date);
    person.Death.Place = Place(record.Death_Place, "RIN", rin);
    Link_Check(record.Parent_MRIN, db_.MRIN_Count, "RIN", rin, "parent MRIN", Marr_File);
    person.Parent_MRIN = record.Parent_MRIN;
    if (record.Note_Pointer != 0) Note(person, record.Note_Pointer);
    model_.People.push_back(std::move(person));
  }

  void Note(GedcomPerson& person, uint16_t first_block) {
    if (!notes_->Is_Open()) {
      if (!notes_reported_) db_.host.Show_Error(std::string("Error opening: ") + Notes_File);
      notes_reported_ = true;
      Problem("RIN", person.RIN, "note left out");
      ++report_.Damaged_Links;
      return;
    }
    NoteStream stream(*notes_, first_block);
    person.Note_Lines = Note_Pad_Lines(stream);
    if (stream.Blocks_Read() == 0) {
      Problem("RIN", person.RIN,
              "note block " + std::to_string(first_block) + " is not in NOTES2.DAT; note left out");
      ++report_.Damaged_Links;
      person.Note_Lines.clear();
    }
  }

  PafDatabase& db_;
  GedcomModel& model_;
  GedcomLoadReport report_;
  ReadHandle* notes_ = nullptr;
  bool notes_reported_ = false;
  int64_t indiv_length_ = -1, marr_length_ = -1;
  uint32_t step_ = 0, last_ = 0;
};

}  // namespace

GedcomLoadReport Load_Gedcom_Model(PafDatabase& db, GedcomModel& model) {
  return Loader(db, model).Run();
}

}  // namespace wirlo

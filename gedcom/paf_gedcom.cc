/*
 * Turns a PAF database into one GEDCOM text and hands it to a sink piece by piece. Find_Photos
 * fills a picture table of the kind Converter takes through its settings. Converter goes over the
 * marriages first, collecting families_ and links_, then writes the persons and registers them,
 * and last writes the families and pictures from what was gathered. The order matters because each
 * stage asks links_ about records an earlier one registered. Damaged records and links are
 * reported to the host and counted, and the work goes on without them.
 */
#include "gedcom/paf_gedcom.h"

#include <string>
#include <vector>

#include "gedcom/gedcom_model.h"
#include "gedcom/gedcom_text.h"
#include "gedcom/gedcom_writer.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_assembly.h"
#include "paf/name_table.h"
#include "paf/note_chain.h"
#include "paf/notes.h"
#include "paf/paf_date.h"
#include "paf/photo_name.h"
#include "platform/dos_name.h"

namespace wirlo {

PhotoTable Find_Photos(PafDatabase& db) {
  PhotoTable photos;
  // One slot more than there are records, so a record number is its own index and slot 0 stays
  // None.
  photos.RIN.assign(db.RIN_Count + 1u, PhotoForm::None);
  photos.MRIN.assign(db.MRIN_Count + 1u, PhotoForm::None);
  // The counter is wider than a record number: at a count of 65535 a 16-bit one would wrap to 0
  // and the loop would not end.
  for (uint32_t r = 1; r <= db.RIN_Count; ++r)
    photos.RIN[r] = Find_Photo(db.files, RecordKind::RIN, static_cast<uint16_t>(r)).Form;
  for (uint32_t m = 1; m <= db.MRIN_Count; ++m)
    photos.MRIN[m] = Find_Photo(db.files, RecordKind::MRIN, static_cast<uint16_t>(m)).Form;
  return photos;
}

// Starts from the folder listing instead of the record numbers, so records without a matching
// entry cost no lookup.
PhotoTable Find_Photos(PafDatabase& db, const std::vector<std::string>& folder_entries) {
  PhotoTable photos;
  photos.RIN.assign(db.RIN_Count + 1u, PhotoForm::None);
  photos.MRIN.assign(db.MRIN_Count + 1u, PhotoForm::None);
  DosNameIndex listed;
  for (const std::string& entry : folder_entries) listed.Add(entry);
  // A name must be in the listing before the disk is asked, which spares a disk check for each
  // candidate that is not listed.
  auto exists = [&](const std::string& name) {
    return !listed.Find(name).empty() && db.files.Exists(name);
  };
  for (const std::string& entry : folder_entries) {
    RecordKind kind;
    uint16_t number;
    if (!Photo_Record_Of(entry, kind, number)) continue;
    std::vector<PhotoForm>& forms = kind == RecordKind::RIN ? photos.RIN : photos.MRIN;
    // Drops pictures numbered past the last record. Two entries for one record just repeat the
    // same lookup.
    if (number < forms.size()) forms[number] = Find_Photo(kind, number, exists).Form;
  }
  return photos;
}

namespace {

// A live marriage as the family links and its FAM record need it.
struct FamilyEntry {
  uint16_t MRIN;
  uint16_t Husband_RIN, Wife_RIN;
  // Kept packed as the record holds it; Family decodes it when the FAM record is written.
  uint8_t Date[4];
  uint16_t Place[5];
  bool Divorced;
};

// Serves one Run: the step count, links and report are not reset. It keeps references to the
// database, settings and sink, which must outlive it.
class Converter {
 public:
  Converter(PafDatabase& db, const GedcomSettings& settings, GedcomSink& out)
      : db_(db), settings_(settings), out_(out) {}

  GedcomLoadReport Run() {
    indiv_length_ = File_Length(Indiv_File);
    marr_length_ = File_Length(Marr_File);
    // The number of the last step, counted from 0: 3 marriages and 5 persons give steps 0 to 7. An
    // empty database stays at 0 instead of wrapping below it.
    last_ = static_cast<uint32_t>(db_.MRIN_Count) + db_.RIN_Count;
    if (last_ > 0) --last_;
    Write(Gedcom_Header(settings_.Date));

    // This pass writes nothing. Persons need it finished, since their FAMC and FAMS links come
    // from the marriages in links_.
    for (uint32_t m = 1; m <= db_.MRIN_Count; ++m) Marriage(static_cast<uint16_t>(m));
    // One handle serves the notes of all persons. notes_ points at this local, so it is cleared
    // before the handle goes away.
    ReadHandle notes(db_.files, Notes_File);
    notes_ = &notes;
    for (uint32_t r = 1; r <= db_.RIN_Count && report_.Written; ++r)
      Individual(static_cast<uint16_t>(r));
    notes_ = nullptr;
    notes.Close();
    if (step_ > 0 && report_.Written) db_.host.Show_Progress(last_, last_);
    for (const FamilyEntry& entry : families_) {
      if (!report_.Written) break;
      Family(entry);
    }
    Photo_Records();
    Write(Gedcom_Trailer);
    return report_;
  }

 private:
  // Gives -1 for a file that does not open, which makes Readable skip its length test.
  int64_t File_Length(const char* name) {
    ReadHandle file(db_.files, name);
    int64_t length = -1;
    if (file.Is_Open()) file.Length(length);
    return length;
  }

  void Write(std::string_view text) {
    // The first refusal by the sink sticks: later texts are dropped, so nothing follows a gap in
    // the output.
    if (report_.Written && !out_.Write(text)) report_.Written = false;
  }

  void Progress() { db_.host.Show_Progress(step_++, last_); }

  void Problem(const char* kind, uint16_t number, const std::string& text) {
    db_.host.Show_Error(std::string(kind) + " " + std::to_string(number) + ": " + text);
  }

  static bool Has_Photo(const std::vector<PhotoForm>& photos, uint32_t number) {
    // A table shorter than the record numbers, even an empty one, means no picture.
    return number < photos.size() && photos[number] != PhotoForm::None;
  }

  void Photo_Records() {
    auto write = [&](char kind, const std::vector<PhotoForm>& photos, uint16_t number) {
      std::string dos_name =
          Photo_Name(kind == 'I' ? RecordKind::RIN : RecordKind::MRIN, number, photos[number]);
      GedcomPhoto photo;
      photo.Form = photos[number];
      // Without a Disk_Name function, or when it answers with an empty name, the DOS name is used.
      std::string disk_name = settings_.Disk_Name ? settings_.Disk_Name(dos_name) : dos_name;
      photo.File = settings_.Media_Prefix + (disk_name.empty() ? dos_name : disk_name);
      // Named as the photo listing names it: "RIN 12 Heinrich Henry Müller".
      const bool person = kind == 'I';
      // A reference, not a copy: the text is read after the Resolve call below and so shows what
      // that call left in db_.
      const std::string& name = person ? db_.Rin.Full_Name : db_.Mrin.Couple_Text;
      const bool named =
          person ? Resolve_RIN_Name(db_, number).Ok() : Resolve_MRIN_Name(db_, number).Ok();
      photo.Title = (person ? "RIN " : "MRIN ") + std::to_string(number);
      if (named && !name.empty()) photo.Title += " " + name;
      Write(Gedcom_Photo(kind, number, photo));
    };
    const PhotoTable& photos = settings_.Photos;
    for (uint32_t r = 1; r < photos.RIN.size(); ++r) {
      // Asking links_ keeps out pictures of deleted or skipped records, which no INDI or FAM
      // record would point to.
      if (Has_Photo(photos.RIN, r) && links_.Holds_Person(r))
        write('I', photos.RIN, static_cast<uint16_t>(r));
    }
    for (uint32_t m = 1; m < photos.MRIN.size(); ++m) {
      if (Has_Photo(photos.MRIN, m) && links_.Holds_Family(m))
        write('F', photos.MRIN, static_cast<uint16_t>(m));
    }
  }

  // A record is left out when it cannot be read or the file ends inside it.
  bool Readable(bool read, const char* kind, uint16_t number, int64_t file_length,
                uint32_t record_size, const char* file_name) {
    // Record n ends at byte (n + 1) * size: with records of 100 bytes, number 3 needs a file of
    // 400, and 399 cuts it short. The 64-bit product cannot wrap.
    if (!read) {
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
    // Pointer 0 means no token and is no error. Name_Count itself is still a valid pointer; the
    // next number is damage.
    if (pointer == 0) return std::string();
    if (pointer > db_.Name_Count) {
      Problem(kind, number, "name token " + std::to_string(pointer) + " is not in NAME2.DAT");
      ++report_.Damaged_Links;
      return std::string();
    }
    Lookup_Name_Token(db_, pointer);
    return Trim_Blanks(db_.Name_Token);
  }

  // Reports each place token past the end of NAME2.DAT.
  void Check_Place(const uint16_t (&pointers)[5], const char* kind, uint16_t number) {
    for (uint16_t p : pointers) {
      // Token is called for its report and count; the empty string it returns is dropped.
      if (p > db_.Name_Count) Token(p, kind, number);
    }
  }

  std::string Place(const uint16_t (&pointers)[5]) {
    bool any = false;
    // Assembly needs at least one pointer within the table. Otherwise the place is empty and the
    // writer leaves PLAC out.
    for (uint16_t p : pointers) any = any || (p != 0 && p <= db_.Name_Count);
    if (!any) return std::string();
    std::string place = Assemble_Place(db_, pointers);
    return place == Not_Known_Text ? std::string() : place;
  }

  GedcomDate Date(const uint8_t* bytes) {
    return GedcomDate{Unpack_Date(bytes), Decode_Date(bytes[0], bytes[1], bytes[2], bytes[3])};
  }

  void Link_Check(uint16_t target, uint16_t count, const char* kind, uint16_t number,
                  const char* what, const char* file_name) {
    // Reports and counts but changes nothing; the link is dropped later, when links_ does not hold
    // the target.
    if (target == 0 || target <= count) return;
    Problem(kind, number,
            std::string(what) + " " + std::to_string(target) + " is not in " + file_name +
                "; link dropped");
    ++report_.Damaged_Links;
  }

  void Marriage(uint16_t mrin) {
    // Comes before the checks, so skipped and deleted records also advance the progress.
    Progress();
    MarriageRecord record;
    bool read = Read_Marriage(db_, mrin, record).Ok();
    if (!Readable(read, "MRIN", mrin, marr_length_, Marriage_Record_Size, Marr_File)) return;
    if (record.Is_Deleted()) return;
    Link_Check(record.Husband_RIN, db_.RIN_Count, "MRIN", mrin, "husband RIN", Indiv_File);
    Link_Check(record.Wife_RIN, db_.RIN_Count, "MRIN", mrin, "wife RIN", Indiv_File);
    Check_Place(record.Place, "MRIN", mrin);
    FamilyEntry entry;
    entry.MRIN = mrin;
    entry.Husband_RIN = record.Husband_RIN;
    entry.Wife_RIN = record.Wife_RIN;
    for (int i = 0; i < 4; ++i) entry.Date[i] = record.Date[i];
    for (int i = 0; i < 5; ++i) entry.Place[i] = record.Place[i];
    entry.Divorced = record.Is_Divorced();
    families_.push_back(entry);
    // The RINs go in unfiltered because no person has been read yet; Family later sets those that
    // links_ does not hold to 0.
    links_.Add_Family(mrin, record.Husband_RIN, record.Wife_RIN);
  }

  void Individual(uint16_t rin) {
    Progress();
    IndividualRecord record;
    bool read = Read_Individual(db_, rin, record).Ok();
    if (!Readable(read, "RIN", rin, indiv_length_, Individual_Record_Size, Indiv_File)) return;
    if (record.Is_Deleted()) return;
    GedcomPerson person;
    person.RIN = rin;
    for (uint16_t given : record.Name.Given) {
      std::string piece = Token(given, "RIN", rin);
      // Blank and damaged tokens are left out, so the joined given names get no double blanks.
      if (!piece.empty()) person.Given.push_back(std::move(piece));
    }
    person.Surname = Token(record.Name.Surname, "RIN", rin);
    person.Title = Token(record.Name.Suffix, "RIN", rin);
    person.Sex = record.Sex_Byte == 'M' ? 'M' : record.Sex_Byte == 'F' ? 'F' : 'U';
    person.Birth.Date = Date(record.Birth_Date);
    Check_Place(record.Birth_Place, "RIN", rin);
    person.Birth.Place = Place(record.Birth_Place);
    person.Death.Date = Date(record.Death_Date);
    Check_Place(record.Death_Place, "RIN", rin);
    person.Death.Place = Place(record.Death_Place);
    Link_Check(record.Parent_MRIN, db_.MRIN_Count, "RIN", rin, "parent MRIN", Marr_File);
    // A parent marriage that was deleted or skipped passes Link_Check, as its number is in range,
    // but becomes 0 here without a message.
    person.Parent_MRIN = links_.Holds_Family(record.Parent_MRIN) ? record.Parent_MRIN : 0;
    person.Spouse_MRINs = links_.Spouse_MRINs(rin);
    if (record.Note_Pointer != 0) Note(person, record.Note_Pointer);
    person.Has_Photo = Has_Photo(settings_.Photos.RIN, rin);
    // Registers the filtered parent, so the CHIL lines rest on the same links as the FAMC lines.
    links_.Add_Person(rin, person.Parent_MRIN);
    Write(Gedcom_Person(person));
  }

  void Note(GedcomPerson& person, uint16_t first_block) {
    if (!notes_->Is_Open()) {
      // The file error is shown once, while each person who loses a note is still named and
      // counted.
      if (!notes_reported_) db_.host.Show_Error(std::string("Error opening: ") + Notes_File);
      notes_reported_ = true;
      Problem("RIN", person.RIN, "note left out");
      ++report_.Damaged_Links;
      return;
    }
    NoteStream stream(*notes_, first_block);
    person.Note_Lines = Note_Pad_Lines(stream);
    if (!stream.Read_Status().Ok()) {
      // A file that cannot be read is one that does not open, from here on.
      notes_->Close();
      person.Note_Lines.clear();
      // With the handle closed this call takes the branch for a file that is not open, so it goes
      // one level deep and reports the loss there.
      Note(person, first_block);
      return;
    }
    // No block read means the first pointer leads nowhere. Once a block has been read, the lines
    // gathered are kept.
    if (stream.Blocks_Read() == 0) {
      Problem("RIN", person.RIN,
              "note block " + std::to_string(first_block) + " is not in NOTES2.DAT; note left out");
      ++report_.Damaged_Links;
      person.Note_Lines.clear();
    }
  }

  void Family(const FamilyEntry& entry) {
    GedcomFamily family;
    family.MRIN = entry.MRIN;
    family.Husband_RIN = links_.Holds_Person(entry.Husband_RIN) ? entry.Husband_RIN : 0;
    family.Wife_RIN = links_.Holds_Person(entry.Wife_RIN) ? entry.Wife_RIN : 0;
    family.Child_RINs = links_.Child_RINs(entry.MRIN);
    family.Marriage.Date = Date(entry.Date);
    family.Marriage.Place = Place(entry.Place);
    family.Divorced = entry.Divorced;
    family.Has_Photo = Has_Photo(settings_.Photos.MRIN, entry.MRIN);
    Write(Gedcom_Family(family));
  }

  PafDatabase& db_;
  const GedcomSettings& settings_;
  GedcomSink& out_;
  GedcomLoadReport report_;
  FamilyLinks links_;
  std::vector<FamilyEntry> families_;
  // Set during the person loop of Run alone; Note uses it without a null test.
  ReadHandle* notes_ = nullptr;
  bool notes_reported_ = false;
  int64_t indiv_length_ = -1, marr_length_ = -1;
  uint32_t step_ = 0, last_ = 0;
};

}  // namespace

GedcomLoadReport Write_Gedcom_Database(PafDatabase& db, const GedcomSettings& settings,
                                       GedcomSink& out) {
  // A fresh Converter for each call, so no links or counts carry over from one conversion to the
  // next.
  return Converter(db, settings, out).Run();
}

}  // namespace wirlo

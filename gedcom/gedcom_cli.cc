/*
 * Turns the command line into options, checks the database folder, and writes its records as one
 * GEDCOM text, ending in an exit status. Records are read through FolderFiles and PafDatabase;
 * Write_Gedcom_Database passes the text to a FileSink, which gathers it for the OutputFile, while
 * messages go to standard error. The order matters: date, folder, database files, name table and
 * picture prefix are all settled before a named output is opened, so a failure in any of them
 * leaves an existing output as it was. The output is compared with the database files by identity,
 * both before and after opening, because a path alone does not tell which file it reaches.
 */
#include "gedcom/gedcom_cli.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gedcom/gedcom_files.h"
#include "gedcom/gedcom_text.h"
#include "gedcom/gedcom_writer.h"
#include "gedcom/paf_gedcom.h"
#include "paf/name_table.h"
#include "paf/paf_database.h"
#include "paf/paf_host.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/native_services.h"
#include "platform/output_file.h"
#include "platform/protected_names.h"
#include "version.h"

namespace wirlo {

const char* const Gedcom_Usage =
    "Usage: wirlo-gedcom [DIR] [-o FILE]\n"
    "                    [--relative-media | --media-root PICTURES | --no-media]\n"
    "Writes the PAF 2 database in folder DIR (the current folder by default) as\n"
    "one GEDCOM 5.5.1 file in UTF-8, to FILE or to standard output. The database\n"
    "is only read. Its pictures (RIN<n>.GIF ...) are named by their absolute\n"
    "paths, so they are found wherever the file is imported.\n"
    "\n"
    "  -o, --output FILE   write the GEDCOM file to FILE\n"
    "  --relative-media    name the pictures by their way from the GEDCOM file's\n"
    "                      folder, to move the two folders together\n"
    "  --media-root PICTURES\n"
    "                      name the pictures by absolute paths in folder PICTURES\n"
    "  --no-media          leave the pictures out\n"
    "  -h, --help          show this help\n"
    "  --version           show the version\n"
    "\n"
    "SOURCE_DATE_EPOCH, when set, dates the file instead of the clock.\n"
    "Damaged records are reported on standard error and left out.\n"
    "Exit status: 0 done, 1 nothing written (a database file that cannot be read,\n"
    "FILE not writable), 2 bad arguments, 3 written with damaged records left out.\n";

namespace {

const std::vector<std::string> Paf_Names(std::begin(Database_Files), std::end(Database_Files));

// Standard error as the readers' host: failures as "wirlo-gedcom: ..."
// lines, progress as a percentage on one line of a terminal.
class StderrHost : public PafHost {
 public:
  // Off until Run_Gedcom_Tool sets it just before writing; until then Show_Progress does nothing.
  bool Progress_Wanted = false;

  void Show_Error(std::string_view text) override {
    // Without this the message would run on from a percentage still standing on the line.
    Clear_Progress();
    std::string line = "wirlo-gedcom: " + Cp437_To_Utf8(std::string(text)) + "\n";
    std::fputs(line.c_str(), stderr);
  }
  void Print_Line(std::string_view line) override { Show_Error(line); }
  void Show_Progress(uint32_t index, uint32_t last) override {
    if (!Progress_Wanted) return;
    // This also catches a last of 0, so the division below never divides by zero.
    if (index >= last) {
      Clear_Progress();
      return;
    }
    // Widened to 64 bits because the product could overflow 32. Index 500 of 2000 gives 25.
    int percent = static_cast<int>(uint64_t{index} * 100 / last);
    // Redraws only when the whole percentage changes: with 2000 records, 20 steps share one write.
    if (percent == shown_) return;
    shown_ = percent;
    std::fprintf(stderr, "\rwirlo-gedcom: reading %d%%", percent);
    std::fflush(stderr);
  }

 private:
  void Clear_Progress() {
    // Nothing is on display, so no escape sequence is sent; this keeps them out of a standard
    // error that is not a terminal.
    if (shown_ < 0) return;
    // Returns to the first column and erases to the end of the line.
    std::fputs("\r\033[K", stderr);
    shown_ = -1;
  }
  // The percentage on display, or -1 for none, so that 0 still counts as a change and is drawn.
  int shown_ = -1;
};

// Returns the exit status so that callers can fail in one statement. The text is written as it
// stands, without the CP437 conversion of Show_Error.
int Fail(const std::string& text) {
  std::string line = "wirlo-gedcom: " + text + "\n";
  std::fputs(line.c_str(), stderr);
  return Gedcom_Exit_Failed;
}

// The PAF file of the folder that id is, or null.
const char* Paf_File_Of(FolderFiles& files, const FileIdentity& id) {
  // Identities are compared instead of paths, so the same file is recognised under another
  // spelling of its path.
  for (const char* name : Database_Files) {
    std::string path = files.Path_Of(name);
    FileIdentity paf;
    if (!path.empty() && Identity_Of_Path(path, paf) && paf == id) return name;
  }
  return nullptr;
}

// The PAF file of the folder that output names, existing or not, or null.
const char* Paf_File_Named(FolderFiles& files, const std::string& folder,
                           const std::string& output) {
  FileIdentity id;
  // An output that exists is compared as a file first, whatever name or folder it goes by.
  if (Identity_Of_Path(output, id)) {
    if (const char* name = Paf_File_Of(files, id)) return name;
  }
  // "out/x.ged" splits into "out/" and "x.ged"; a bare "x.ged" has the parent ".". The separator
  // stays on the parent so that "/x.ged" gives the root and not an empty path.
  size_t slash = output.find_last_of(Folder_Separators());
  std::string base = slash == std::string::npos ? output : output.substr(slash + 1);
  std::string parent = slash == std::string::npos ? "." : output.substr(0, slash + 1);
  FileIdentity parent_id, folder_id;
  if (!Identity_Of_Path(parent, parent_id) || !Identity_Of_Path(folder, folder_id) ||
      !(parent_id == folder_id))
    return nullptr;
  // Judging by name covers an output that does not exist yet and so has no identity to compare.
  const std::string* name = Protected_Name_Of(base, Paf_Names);
  return name == nullptr ? nullptr : name->c_str();
}

// The GEDCOM text to an output file, in large writes.
class FileSink : public GedcomSink {
 public:
  // The file is only borrowed: it must outlive the sink, and closing it is left to the caller.
  explicit FileSink(OutputFile& file) : file_(file) { buffer_.reserve(Buffer_Size); }
  Status Written;  // why a write failed

  bool Write(std::string_view text) override {
    buffer_.append(text);
    // Text below 64 KB stays in the buffer, and no destructor writes it, so the caller must call
    // Flush after the last Write or lose the tail.
    return buffer_.size() < Buffer_Size || Flush();
  }
  bool Flush() {
    // The first failure sticks: later flushes do not touch the file, and Written keeps the
    // original reason.
    if (!Written.Ok()) return false;
    Written = file_.Write(buffer_);
    if (!Written.Ok()) return false;
    buffer_.clear();
    return true;
  }

 private:
  static constexpr size_t Buffer_Size = 64 * 1024;
  OutputFile& file_;
  std::string buffer_;
};

// The date of HEAD: SOURCE_DATE_EPOCH in UTC when it is set (reproducible
// output), else the local time.
bool File_Date(LocalTime& date, std::string& complaint) {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') {
    date = SystemClock().Local_Now();
    return true;
  }
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an older error would otherwise be taken
  // for one here.
  errno = 0;
  long long seconds = std::strtoll(epoch, &end, 10);
  // The first-digit test refuses what strtoll would accept, such as " 5" or "-5"; the test of end
  // refuses "12x". Years past 9999 are refused as well.
  if (*epoch < '0' || *epoch > '9' || *end != '\0' || errno != 0 || !Utc_Time(seconds, date) ||
      date.Year > 9999) {
    complaint = std::string("SOURCE_DATE_EPOCH is not a number of seconds: ") + epoch;
    return false;
  }
  return true;
}

// Loads the name table whole; a table that cannot be had or comes up short
// would leave names and places out without a word.
bool Load_Names(PafDatabase& db, const FolderFiles& files, std::string& complaint) {
  if (db.Name_Count == 0) return true;
  Status loaded = Load_Name_Table(db);
  // One record more than the count, for the header: 10 names need 11 records.
  uint32_t needed = (uint32_t{db.Name_Count} + 1) * Name_Record_Size;
  // The table itself decides, by state and length; the returned status only helps to word the
  // complaint.
  if (db.Names.State == 1 && db.Names.Length >= needed) return true;
  complaint = "cannot read " + files.Path_Of(Name_File) + ": " +
              (db.Names.State != 1        ? "it cannot be loaded"
               : loaded.Kind == Fault::Io ? loaded.Message
                                          : "the file came up short");
  return false;
}

// What goes before a picture's file name in FILE. By default the database
// folder's absolute path in the system's own form (C:\... on Windows), which
// a program importing the file finds from any folder; the absolute
// --media-root folder likewise. With --relative-media the way from the
// GEDCOM file's folder (the current one for standard output) to the
// database folder, with "/" between its parts, as every system reads it.
bool Media_Prefix(const GedcomOptions& options, std::string& prefix, std::string& complaint) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path way;
  bool native = true;
  if (!options.Media_Root.empty()) {
    way = fs::absolute(fs::u8path(options.Media_Root), error);
  } else if (options.Relative_Media) {
    // Standard output has an empty Output and a bare file name has no parent; both mean the
    // current folder.
    fs::path output_folder = fs::u8path(options.Output).parent_path();
    if (output_folder.empty()) output_folder = ".";
    way = fs::relative(fs::u8path(options.Folder), output_folder, error);
    // No relative way may exist, as between two Windows drives, where the result is empty. The
    // absolute path then takes its place, and its own call decides what error holds.
    native = error || way.empty();
    if (native) way = fs::absolute(fs::u8path(options.Folder), error);
  } else {
    way = fs::absolute(fs::u8path(options.Folder), error);
  }
  if (error) {
    complaint = "cannot tell the pictures' folder: " + error.message();
    return false;
  }
  // Folds "." and ".." parts by text alone, so "db/../pics" becomes "pics".
  way = way.lexically_normal();
  const char separator = native ? static_cast<char>(fs::path::preferred_separator) : '/';
  prefix = native ? way.make_preferred().u8string() : way.generic_u8string();
  // The root ("/", "C:\\") keeps its separator; any other folder gets one.
  while (prefix.size() > 1 && prefix.back() == separator && way.relative_path() != fs::path())
    prefix.pop_back();
  // The database folder is the GEDCOM file's own folder, so pictures are named by file name alone.
  if (prefix == ".") prefix.clear();
  if (!prefix.empty() && prefix.back() != separator) prefix += separator;
  // The longest picture name and "1 FILE " must fit one line.
  size_t longest = 7 + Gedcom_Escape(prefix).size() + std::strlen("MRIN65535.GIF") + 1;
  if (longest > Gedcom_Line_Limit) {
    complaint = "the pictures' folder " + prefix +
                " is too long a path for a GEDCOM line; give --relative-media, a shorter "
                "--media-root, or --no-media";
    return false;
  }
  return true;
}

}  // namespace

// Returns an empty string when the arguments are good, else the complaint, in which case options
// may be half filled. Help and version do not stop the loop, so a bad argument after them is still
// reported.
std::string Parse_Gedcom_Arguments(const std::vector<std::string>& args, GedcomOptions& options) {
  options = GedcomOptions{};
  bool have_folder = false, have_output = false, options_end = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string output;
    bool is_output = false;
    if (!options_end && (a == "-h" || a == "--help")) {
      options.Help = true;
      continue;
    }
    if (!options_end && a == "--version") {
      options.Version = true;
      continue;
    }
    if (!options_end && a == "--") {
      // From here on an argument is a folder even when it begins with "-".
      options_end = true;
      continue;
    }
    if (!options_end && a == "--no-media") {
      options.No_Media = true;
      continue;
    }
    if (!options_end && a == "--relative-media") {
      options.Relative_Media = true;
      continue;
    }
    if (!options_end && (a == "--media-root" || a.rfind("--media-root=", 0) == 0)) {
      if (a == "--media-root") {
        if (i + 1 >= args.size()) return "option --media-root needs a folder name";
        // The next argument is taken whatever it looks like, so "--media-root --no-media" names a
        // folder "--no-media".
        options.Media_Root = args[++i];
      } else {
        options.Media_Root = a.substr(13);
      }
      if (options.Media_Root.empty()) return "the --media-root folder name is empty";
      continue;
    }
    if (!options_end && (a == "-o" || a == "--output")) {
      if (i + 1 >= args.size()) return "option " + a + " needs a file name";
      output = args[++i];
      is_output = true;
    } else if (!options_end && a.rfind("--output=", 0) == 0) {
      output = a.substr(9);
      is_output = true;
    } else if (!options_end && a.size() > 2 && a.rfind("-o", 0) == 0) {
      // "-otree.ged" gives "tree.ged". A plain "-o" was handled above, so this text is never
      // empty.
      output = a.substr(2);
      is_output = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short for this branch and is taken as the folder name.
      return "unknown option " + a;
    }
    if (is_output) {
      if (have_output) return "only one -o file can be given";
      if (output.empty()) return "the -o file name is empty";
      options.Output = output;
      have_output = true;
      continue;
    }
    if (have_folder) return "only one database folder can be given";
    if (a.empty()) return "the folder name is empty";
    options.Folder = a;
    have_folder = true;
  }
  // Each choice counts as 0 or 1. The test waits for the end so that the order of the options does
  // not matter.
  if (int(options.No_Media) + int(!options.Media_Root.empty()) + int(options.Relative_Media) > 1)
    return "only one of --relative-media, --media-root and --no-media can be given";
  return std::string();
}

int Run_Gedcom_Tool(const std::vector<std::string>& args) {
  GedcomOptions options;
  std::string complaint = Parse_Gedcom_Arguments(args, options);
  if (!complaint.empty()) {
    Fail(complaint);
    std::fputs("Try 'wirlo-gedcom --help'.\n", stderr);
    return Gedcom_Exit_Usage;
  }
  if (options.Help) {
    std::fputs(Gedcom_Usage, stdout);
    // The flush brings out a failed write, such as one to a full disk, while it can still change
    // the exit status.
    return std::fflush(stdout) == 0 ? Gedcom_Exit_Ok : Gedcom_Exit_Failed;
  }
  if (options.Version) {
    std::fputs("wirlo-gedcom (Wirlo) " WIRLO_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 ? Gedcom_Exit_Ok : Gedcom_Exit_Failed;
  }

  GedcomSettings settings;
  if (!File_Date(settings.Date, complaint)) return Fail(complaint);

  const std::string& folder = options.Folder;
  Status is_folder = Check_Folder(folder);
  if (!is_folder.Ok()) return Fail(folder + ": " + is_folder.Message);
  std::unique_ptr<FileSystem> native = Native_File_System();
  FolderFiles files(folder, *native);
  // Each file must be a regular one that reads: a tree written from a
  // folder whose NAME2.DAT is unreadable would be one of nameless people.
  for (const char* name : Database_Files) {
    Status readable = files.Check_Readable(name);
    if (readable.Ok()) continue;
    std::string path = files.Path_Of(name);
    return Fail("cannot open " + (path.empty() ? folder + "/" + name : path) + ": " +
                readable.Message);
  }
  if (!options.Output.empty()) {
    // Refused before opening, so that a database file named as the output is not even opened for
    // writing.
    if (const char* name = Paf_File_Named(files, folder, options.Output))
      return Fail("refusing to write over the database file " + std::string(name));
  } else if (FileIdentity out_id; Identity_Of_Standard_Output(out_id)) {
    // A redirected standard output has no path to judge by, so only its identity can be compared.
    if (const char* name = Paf_File_Of(files, out_id))
      return Fail("refusing to write over the database file " + std::string(name));
  }

  HeapMemory memory;
  StderrHost host;
  PafDatabase db(files, memory, host);
  // Must come before Load_Names, which takes a Name_Count of 0 to mean there is nothing to load.
  Take_Record_Counts(db);
  if (!Load_Names(db, files, complaint)) return Fail(complaint);
  if (!options.No_Media) {
    if (!Media_Prefix(options, settings.Media_Prefix, complaint)) return Fail(complaint);
    // The folder listed once; name by name only when it cannot be listed.
    std::vector<std::string> entries;
    settings.Photos =
        List_Folder(folder, entries).Ok() ? Find_Photos(db, entries) : Find_Photos(db);
    // Cuts the folder and one separator off the path: "db/RIN5.GIF" in folder "db" gives
    // "RIN5.GIF". The DOS name stands in when no longer path is found. It holds references to
    // files and folder, so settings must not be used after them.
    settings.Disk_Name = [&files, &folder](const std::string& dos_name) {
      std::string path = files.Path_Of(dos_name);
      return path.size() > folder.size() + 1 ? path.substr(folder.size() + 1) : dos_name;
    };
  }
  host.Progress_Wanted =
      Standard_Error_Is_Terminal() && uint32_t{db.RIN_Count} + db.MRIN_Count >= 2000;

  GedcomLoadReport report;
  OutputFile file;
  if (options.Output.empty()) {
    file.Use_Standard_Output();
    FileSink out(file);
    report = Write_Gedcom_Database(db, settings, out);
    // Flush runs only after a complete report, and writes what is still in the buffer.
    if (!report.Written || !out.Flush())
      return Fail("cannot write to standard output: " + out.Written.Message);
  } else {
    // Emptied only once the open file is known not to be a database file,
    // whatever path led to it.
    Status opened = file.Open(options.Output);
    if (!opened.Ok()) return Fail("cannot create " + options.Output + ": " + opened.Message);
    FileIdentity out_id;
    // Asked of the open file this time, since the path may lead elsewhere than it did at the first
    // check.
    if (file.Identity(out_id)) {
      if (const char* name = Paf_File_Of(files, out_id))
        return Fail("refusing to write over the database file " + std::string(name));
    }
    // Only a regular file is emptied, and removed on failure; a device or pipe is just written to.
    bool regular = file.Is_Regular();
    if (regular) {
      Status emptied = file.Empty();
      if (!emptied.Ok()) return Fail("cannot create " + options.Output + ": " + emptied.Message);
    }
    FileSink out(file);
    report = Write_Gedcom_Database(db, settings, out);
    bool written = report.Written && out.Flush();
    Status failed = out.Written;
    // Closed even after a failed write. An error from closing counts only if the writing went
    // well, so the first reason is the one reported.
    Status closed = file.Close();
    if (!closed.Ok() && written) {
      written = false;
      failed = closed;
    }
    if (!written) {
      // A cut-off GEDCOM file would pass for a whole one.
      if (regular) file.Remove();
      return Fail("cannot write " + options.Output + ": " + failed.Message);
    }
  }
  Release_Name_Table(db);

  // Either kind of damage changes the exit status, though the file has been written.
  int left_out = report.Skipped_Records + report.Damaged_Links;
  if (left_out == 0) return Gedcom_Exit_Ok;
  std::fprintf(stderr, "wirlo-gedcom: %d damaged record(s) left out, %d damaged link(s) dropped\n",
               report.Skipped_Records, report.Damaged_Links);
  return Gedcom_Exit_Damaged;
}

}  // namespace wirlo

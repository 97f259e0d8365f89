#include "gedcom/gedcom_cli.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gedcom/gedcom_files.h"
#include "gedcom/gedcom_text.h"
#include "gedcom/gedcom_writer.h"
#include "gedcom/paf_gedcom.h"
#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "paf/paf_database.h"
#include "paf/paf_host.h"
#include "platform/memory.h"
#include "version.h"

namespace wirlo {

const char* const Gedcom_Usage =
    "Usage: wirlo-gedcom [DIR] [-o FILE]\n"
    "Writes the PAF 2 database in folder DIR (the current folder by default) as\n"
    "one GEDCOM 5.5.1 file in UTF-8, to FILE or to standard output. The database\n"
    "is only read.\n"
    "\n"
    "  -o, --output FILE   write the GEDCOM file to FILE\n"
    "  -h, --help          show this help\n"
    "  --version           show the version\n"
    "\n"
    "Damaged records are reported on standard error and left out.\n"
    "Exit status: 0 done, 1 nothing written (bad arguments, a database file that\n"
    "cannot be read, FILE not writable), 2 written with damaged records left out.\n";

namespace {

const char* const Paf_Files[4] = {Indiv_File, Marr_File, Name_File, Notes_File};

// Standard error as the readers' host: failures as "wirlo-gedcom: ..."
// lines, progress as a percentage on one line of a terminal.
class StderrHost : public PafHost {
 public:
  bool Progress_Wanted = false;

  void Show_Error(std::string_view text) override {
    Clear_Progress();
    std::string line = "wirlo-gedcom: " + Cp437_To_Utf8(std::string(text)) + "\n";
    std::fputs(line.c_str(), stderr);
  }
  void Print_Line(std::string_view line) override { Show_Error(line); }
  void Show_Progress(uint32_t index, uint32_t last) override {
    if (!Progress_Wanted) return;
    if (index >= last) {
      Clear_Progress();
      return;
    }
    int percent = static_cast<int>(uint64_t{index} * 100 / last);
    if (percent == shown_) return;
    shown_ = percent;
    std::fprintf(stderr, "\rwirlo-gedcom: reading %d%%", percent);
    std::fflush(stderr);
  }

 private:
  void Clear_Progress() {
    if (shown_ < 0) return;
    std::fputs("\r\033[K", stderr);
    shown_ = -1;
  }
  int shown_ = -1;
};

int Fail(const std::string& text) {
  std::string line = "wirlo-gedcom: " + text + "\n";
  std::fputs(line.c_str(), stderr);
  return Gedcom_Exit_Failed;
}

bool Same_Inode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The PAF file of the folder that st is, or null.
const char* Paf_File_Of(FolderFiles& files, const struct stat& st) {
  for (const char* name : Paf_Files) {
    std::string path = files.Path_Of(name);
    struct stat paf;
    if (!path.empty() && stat(path.c_str(), &paf) == 0 && Same_Inode(paf, st)) return name;
  }
  return nullptr;
}

// The PAF file of the folder that output names, existing or not, or null.
const char* Paf_File_Named(FolderFiles& files, const std::string& folder,
                           const std::string& output) {
  struct stat st;
  if (stat(output.c_str(), &st) == 0) {
    if (const char* name = Paf_File_Of(files, st)) return name;
  }
  size_t slash = output.find_last_of('/');
  std::string base = slash == std::string::npos ? output : output.substr(slash + 1);
  std::string parent = slash == std::string::npos ? "." : output.substr(0, slash + 1);
  struct stat parent_st, folder_st;
  if (stat(parent.c_str(), &parent_st) != 0 || stat(folder.c_str(), &folder_st) != 0 ||
      !Same_Inode(parent_st, folder_st))
    return nullptr;
  for (const char* name : Paf_Files) {
    if (strcasecmp(base.c_str(), name) == 0) return name;
  }
  return nullptr;
}

bool Write_All(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t put = write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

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
      options_end = true;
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
      output = a.substr(2);
      is_output = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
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
  return std::string();
}

int Run_Gedcom_Tool(const std::vector<std::string>& args) {
  GedcomOptions options;
  std::string complaint = Parse_Gedcom_Arguments(args, options);
  if (!complaint.empty()) {
    Fail(complaint);
    std::fputs("Try 'wirlo-gedcom --help'.\n", stderr);
    return Gedcom_Exit_Failed;
  }
  if (options.Help) {
    std::fputs(Gedcom_Usage, stdout);
    return std::fflush(stdout) == 0 ? Gedcom_Exit_Ok : Gedcom_Exit_Failed;
  }
  if (options.Version) {
    std::fputs("wirlo-gedcom (Wirlo) " WIRLO_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 ? Gedcom_Exit_Ok : Gedcom_Exit_Failed;
  }

  const std::string& folder = options.Folder;
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) return Fail(folder + ": " + std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return Fail(folder + ": not a folder");
  FolderFiles files(folder);
  for (const char* name : Paf_Files) {
    errno = 0;
    int handle = files.Open_Read(name);
    if (handle < 0) {
      return Fail("cannot open " + folder + "/" + name + ": " +
                  std::strerror(errno != 0 ? errno : ENOENT));
    }
    files.Close(handle);
  }
  if (!options.Output.empty()) {
    if (const char* name = Paf_File_Named(files, folder, options.Output))
      return Fail("refusing to write over the database file " + std::string(name));
  } else if (fstat(STDOUT_FILENO, &st) == 0) {
    if (const char* name = Paf_File_Of(files, st))
      return Fail("refusing to write over the database file " + std::string(name));
  }

  HeapMemory memory;
  StderrHost host;
  PafDatabase db(files, memory, host);
  db.RIN_Count = Count_RINs(db);
  db.MRIN_Count = Count_MRINs(db);
  db.Name_Count = Count_Names(db);
  host.Progress_Wanted = isatty(STDERR_FILENO) && uint32_t{db.RIN_Count} + db.MRIN_Count >= 2000;

  GedcomModel model;
  GedcomLoadReport report = Load_Gedcom_Model(db, model);
  Release_Name_Table(db);
  Release_Couple_Table(db);
  std::string text = Write_Gedcom(model);
  model = GedcomModel{};

  if (options.Output.empty()) {
    if (!Write_All(STDOUT_FILENO, text))
      return Fail(std::string("cannot write to standard output: ") + std::strerror(errno));
  } else {
    // Emptied only once the open file is known not to be a database file,
    // whatever path led to it.
    int fd = open(options.Output.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return Fail("cannot create " + options.Output + ": " + std::strerror(errno));
    struct stat out_st;
    bool known = fstat(fd, &out_st) == 0;
    if (known) {
      if (const char* name = Paf_File_Of(files, out_st)) {
        close(fd);
        return Fail("refusing to write over the database file " + std::string(name));
      }
    }
    bool regular = known && S_ISREG(out_st.st_mode);
    if (regular && ftruncate(fd, 0) != 0) {
      int saved = errno;
      close(fd);
      return Fail("cannot create " + options.Output + ": " + std::strerror(saved));
    }
    bool written = Write_All(fd, text);
    int saved = errno;
    if (close(fd) != 0 && written) {
      written = false;
      saved = errno;
    }
    if (!written) {
      // A cut-off GEDCOM file would pass for a whole one.
      if (regular) unlink(options.Output.c_str());
      return Fail("cannot write " + options.Output + ": " + std::strerror(saved));
    }
  }

  int left_out = report.Skipped_Records + report.Damaged_Links;
  if (left_out == 0) return Gedcom_Exit_Ok;
  std::fprintf(stderr, "wirlo-gedcom: %d damaged record(s) left out, %d damaged link(s) dropped\n",
               report.Skipped_Records, report.Damaged_Links);
  return Gedcom_Exit_Damaged;
}

}  // namespace wirlo

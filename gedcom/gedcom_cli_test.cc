/*
 * Checks the argument parser by direct calls and everything else by running the built program as a
 * child process, comparing its exit status, both output streams and the files it leaves. The tests
 * that need a database build it with the PAF writer in a fresh temporary folder, run the tool on
 * it, and compare the result with exact text. The writer's in-memory bytes serve as the reference
 * for whether the database on disk was changed. A fixed SOURCE_DATE_EPOCH keeps the header date
 * the same, so the output of separate runs can be compared whole.
 */
#include "gedcom/gedcom_cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>

#include "gedcom/gedcom_test_support.h"
#include "paf/writer/paf_writer.h"
#include "version.h"

namespace wirlo {
namespace {

// Each row is parsed into a fresh GedcomOptions, so no row sees values left by the one before. The
// three picture options exclude one another in whatever order they come, and both spellings of a
// long option, with = or with a separate word, must give the same result.
TEST(GedcomCliTest, ParsesArguments) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* folder;
    const char* output;
    bool help;
    const char* error;  // "" when sound
    // The fields with defaults come last so that most rows can stop at the error text. Rows fill
    // them by position: one ending in "", true sets no_media, and one ending in "", false, true
    // sets relative_media.
    const char* media_root = "";
    bool no_media = false;
    bool relative_media = false;
  };
  const Case cases[] = {
      {"none", {}, ".", "", false, ""},
      {"media root", {"--media-root", "/srv/pics", "db"}, "db", "", false, "", "/srv/pics"},
      {"media root with =", {"--media-root=pics"}, ".", "", false, "", "pics"},
      {"no media", {"db", "--no-media"}, "db", "", false, "", "", true},
      {"relative media", {"--relative-media", "db"}, "db", "", false, "", "", false, true},
      {"media root without a folder",
       {"--media-root"},
       ".",
       "",
       false,
       "option --media-root needs a folder name"},
      {"empty media root",
       {"--media-root="},
       ".",
       "",
       false,
       "the --media-root folder name is empty"},
      {"media root and no media",
       {"--no-media", "--media-root", "x"},
       ".",
       "",
       false,
       "only one of --relative-media, --media-root and --no-media can be given"},
      {"relative media and a media root",
       {"--relative-media", "--media-root=x"},
       ".",
       "",
       false,
       "only one of --relative-media, --media-root and --no-media can be given"},
      {"folder", {"db"}, "db", "", false, ""},
      {"folder and output", {"db", "-o", "x.ged"}, "db", "x.ged", false, ""},
      {"output first", {"-o", "x.ged", "db"}, "db", "x.ged", false, ""},
      {"joined -o", {"-ox.ged"}, ".", "x.ged", false, ""},
      {"long output", {"--output", "x.ged"}, ".", "x.ged", false, ""},
      {"long output with =", {"--output=x.ged", "db"}, "db", "x.ged", false, ""},
      {"help", {"--help"}, ".", "", true, ""},
      {"short help", {"db", "-h"}, "db", "", true, ""},
      {"folder after --", {"--", "-odd"}, "-odd", "", false, ""},
      {"-o without a file", {"db", "-o"}, "db", "", false, "option -o needs a file name"},
      {"two outputs", {"-o", "a", "-o", "b"}, ".", "a", false, "only one -o file can be given"},
      {"two folders", {"a", "b"}, "a", "", false, "only one database folder can be given"},
      {"unknown option", {"-x"}, ".", "", false, "unknown option -x"},
      {"empty output", {"--output="}, ".", "", false, "the -o file name is empty"},
  };
  for (const Case& c : cases) {
    GedcomOptions options;
    EXPECT_EQ(Parse_Gedcom_Arguments(c.args, options), c.error) << c.name;
    // After an error the options may be half filled, so the other columns are compared for sound
    // arguments only. The "a" in the row with two outputs is therefore not checked.
    if (*c.error != '\0') continue;
    EXPECT_EQ(options.Folder, c.folder) << c.name;
    EXPECT_EQ(options.Output, c.output) << c.name;
    EXPECT_EQ(options.Help, c.help) << c.name;
    EXPECT_EQ(options.Media_Root, c.media_root) << c.name;
    EXPECT_EQ(options.No_Media, c.no_media) << c.name;
    EXPECT_EQ(options.Relative_Media, c.relative_media) << c.name;
  }
}

// A two-person database written into a folder.
PafWriter Small_Database() {
  PafWriter w;
  PafWriter::Person p;
  p.Given = {"Hans"};
  // Byte 0x81 is ü in the DOS code page 437, and the tests expect it as UTF-8 in the GEDCOM text.
  // The escape ends before the l because that is no hexadecimal digit.
  p.Surname = "M\x81ller";
  p.Note = "A note";
  w.Individual(p);
  // The same Person is used again, so Anna keeps the surname Müller, which the picture titles rely
  // on. The note has to be cleared, or both people would carry it.
  p.Given = {"Anna"};
  p.Sex = 'F';
  p.Note = "";
  w.Individual(p);
  // The 1 and 2 are the RINs of Hans and Anna, which follow the order of the two Individual calls.
  // This marriage becomes MRIN 1.
  w.Marriage({1, 2, Date_Of(1950), {}, 0});
  return w;
}

// The tool with a fixed header date, so runs compare byte for byte.
ProgramRun Run_Tool(const std::vector<std::string>& args, const std::string& cwd = "") {
  std::vector<std::string> argv = {WIRLO_GEDCOM_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  // 1766620800 seconds is midnight UTC at the start of 25 December 2025, the date and time the
  // header test looks for.
  return Run_Program(argv, cwd, {"SOURCE_DATE_EPOCH=1766620800"}, 10);
}

// The members are initialised in the order they are declared: db needs root, and the constructor
// body needs both db and writer. Keep that order when adding members. A test that wants altered
// files should use a writer of its own, since this one is the reference for Expect_Untouched.
struct DatabaseFolder {
  ScopedTempDir root;
  std::string db = root.File("db");
  PafWriter writer = Small_Database();
  DatabaseFolder() { EXPECT_TRUE(writer.Write_To_Directory(db)); }
  // The database files are exactly as written, and the folder holds
  // nothing else (but what the test names).
  void Expect_Untouched(const std::vector<std::string>& also = {}) {
    std::vector<std::string> names = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "NOTES2.DAT"};
    names.insert(names.end(), also.begin(), also.end());
    // Vectors compare element by element, so the expected names must be in sorted order too.
    // Capitals sort before small letters, which puts family.ged after NOTES2.DAT.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(Folder_Names(db), names);
    EXPECT_EQ(Read_Whole_File(db + "/INDIV2.DAT"), writer.Indiv_Dat);
    EXPECT_EQ(Read_Whole_File(db + "/MARR2.DAT"), writer.Marr_Dat);
    EXPECT_EQ(Read_Whole_File(db + "/NAME2.DAT"), writer.Name_Dat);
    EXPECT_EQ(Read_Whole_File(db + "/NOTES2.DAT"), writer.Notes_Dat);
  }
};

TEST(GedcomCliTest, WritesTheFileOrStandardOutput) {
  DatabaseFolder f;
  {
    // The inner block closes the stream, so all 100000 bytes are on disk before the tool starts.
    std::ofstream old(f.root.File("out.ged"));
    old << std::string(100000, 'z');  // a longer file is replaced, not overwritten in part
  }
  ProgramRun run = Run_Tool({f.db, "-o", f.root.File("out.ged")});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "");
  std::string ged = Read_Whole_File(f.root.File("out.ged"));
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(ged.rfind("0 HEAD\n1 SOUR WIRLO\n", 0), 0u);
  EXPECT_NE(ged.find("\n1 NAME Hans /Müller/\n"), std::string::npos);
  EXPECT_NE(ged.find("\n1 NOTE A note\n"), std::string::npos);
  // The trailer line is 7 bytes long, so this compares the end of the file. Had any of the old z
  // bytes stayed behind the new text, it would fail.
  EXPECT_EQ(ged.substr(ged.size() - 7), "0 TRLR\n");
  f.Expect_Untouched();

  // The current folder and standard output by default.
  ProgramRun here = Run_Tool({}, f.db);
  EXPECT_EQ(here.Status, 0) << here.Err;
  // The two runs can be equal only because the header date is fixed and no line depends on how the
  // folder or the output was named.
  EXPECT_EQ(here.Out, ged);
  f.Expect_Untouched();

  // An output file inside the database folder is allowed when named.
  ProgramRun inside = Run_Tool({"-o", "family.ged"}, f.db);
  EXPECT_EQ(inside.Status, 0) << inside.Err;
  EXPECT_EQ(Read_Whole_File(f.db + "/family.ged"), ged);
  f.Expect_Untouched({"family.ged"});
}

TEST(GedcomCliTest, FindsFileNamesIgnoringCase) {
  DatabaseFolder f;
  // Only this file holds the note text, so finding the note in the output proves that the renamed
  // file was opened and read.
  ASSERT_EQ(rename((f.db + "/NOTES2.DAT").c_str(), (f.db + "/notes2.dat").c_str()), 0);
  ProgramRun run = Run_Tool({f.db});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("\n1 NOTE A note\n"), std::string::npos);
}

TEST(GedcomCliTest, RefusesToWriteOverTheDatabase) {
  DatabaseFolder f;
  ASSERT_EQ(symlink((f.db + "/MARR2.DAT").c_str(), (f.root.File("link.ged")).c_str()), 0);
  // A hard link has no target path to resolve, so comparing names or resolved paths cannot catch
  // this case. Only the identity of the file itself, its device and inode, shows that both names
  // are one file.
  ASSERT_EQ(link((f.db + "/NAME2.DAT").c_str(), (f.root.File("hard.ged")).c_str()), 0);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string cwd;
    const char* file;
  };
  const Case cases[] = {
      {"by its own name", {f.db, "-o", f.db + "/INDIV2.DAT"}, "", "INDIV2.DAT"},
      {"in other case", {"-o", "notes2.dat"}, f.db, "NOTES2.DAT"},
      {"through a dotted path", {f.db, "-o", f.db + "/./MARR2.DAT"}, "", "MARR2.DAT"},
      {"through a symbolic link", {f.db, "-o", f.root.File("link.ged")}, "", "MARR2.DAT"},
      {"through a hard link", {f.db, "-o", f.root.File("hard.ged")}, "", "NAME2.DAT"},
  };
  for (const Case& c : cases) {
    ProgramRun run = Run_Tool(c.args, c.cwd);
    EXPECT_EQ(run.Status, 1) << c.name;
    // The message names the file as it is spelled in the database folder, not as the user typed
    // it: notes2.dat is reported as NOTES2.DAT. On a file system that tells case apart, notes2.dat
    // would be a new file, and the check below shows that it was not created.
    EXPECT_EQ(run.Err, "wirlo-gedcom: refusing to write over the database file " +
                           std::string(c.file) + "\n")
        << c.name;
    f.Expect_Untouched();
  }
  // Standard output sent to a database file (appending, so the shell does
  // not empty it first).
  ProgramRun run = Run_Program(
      {"/bin/sh", "-c", "exec \"$0\" \"$1\" >>\"$1/INDIV2.DAT\"", WIRLO_GEDCOM_PROGRAM, f.db});
  // Inside the shell command $0 is the tool and $1 the folder. Because exec replaces the shell,
  // the status seen here is the tool's own.
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "wirlo-gedcom: refusing to write over the database file INDIV2.DAT\n");
  f.Expect_Untouched();
}

TEST(GedcomCliTest, FailsClearlyOnMissingOrUnreadableInput) {
  DatabaseFolder f;
  std::string no_notes = f.root.File("no_notes");
  ASSERT_TRUE(f.writer.Write_To_Directory(no_notes));
  ASSERT_EQ(unlink((no_notes + "/NOTES2.DAT").c_str()), 0);
  // A second whole copy, so that the permission test at the end can lock one of its files while
  // f.db stays readable for the output cases.
  std::string plain = f.root.File("plain");
  ASSERT_TRUE(f.writer.Write_To_Directory(plain));
  std::string file = plain + "/INDIV2.DAT";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {"missing folder",
       {f.root.File("nowhere")},
       "wirlo-gedcom: " + (f.root.File("nowhere")) + ": No such file or directory\n"},
      {"a file for the folder", {file}, "wirlo-gedcom: " + file + ": not a folder\n"},
      {"a missing PAF file",
       {no_notes},
       "wirlo-gedcom: cannot open " + no_notes + "/NOTES2.DAT: No such file or directory\n"},
      {"an output that cannot be created",
       {f.db, "-o", f.root.File("nowhere/x.ged")},
       "wirlo-gedcom: cannot create " + (f.root.File("nowhere/x.ged")) +
           ": No such file or directory\n"},
      {"a full disk",
       {f.db, "-o", "/dev/full"},
       "wirlo-gedcom: cannot write /dev/full: No space left on device\n"},
      {"bad arguments",
       {"a", "b"},
       "wirlo-gedcom: only one database folder can be given\nTry 'wirlo-gedcom --help'.\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run = Run_Tool(c.args);
    // A usage error is told apart from the rest, as the other programs do.
    EXPECT_EQ(run.Status, c.name == std::string("bad arguments") ? 2 : 1) << c.name;
    EXPECT_EQ(run.Err, c.err) << c.name;
    EXPECT_EQ(run.Out, "") << c.name;
  }
  struct stat full;
  // A failed run leaves no output file behind, but a device given as the output has to stay. Run
  // as root, removing it would succeed, so its presence is checked.
  EXPECT_EQ(stat("/dev/full", &full), 0) << "a device is never removed";
  ProgramRun to_full =
      Run_Program({"/bin/sh", "-c", "exec \"$0\" \"$1\" >/dev/full", WIRLO_GEDCOM_PROGRAM, f.db});
  // Here the shell opens the device and the tool has only its standard output, so the message
  // cannot name a path.
  EXPECT_EQ(to_full.Status, 1);
  EXPECT_EQ(to_full.Err,
            "wirlo-gedcom: cannot write to standard output: No space left on device\n");
  // Root reads any file whatever its mode; only others can see this one.
  if (geteuid() != 0) {
    ASSERT_EQ(chmod((plain + "/MARR2.DAT").c_str(), 0), 0);
    ProgramRun run = Run_Tool({plain});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "wirlo-gedcom: cannot open " + plain + "/MARR2.DAT: Permission denied\n");
  }
}

// A PAF file that is there but is no regular file fails at once, naming
// the file, and leaves no output file: no hang on a FIFO, no tree without
// names from a directory.
TEST(GedcomCliTest, FailsOnPafFilesThatAreNotRegularFiles) {
  for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "NOTES2.DAT"}) {
    for (bool fifo : {false, true}) {
      std::string what = std::string(name) + (fifo ? " as a FIFO" : " as a directory");
      DatabaseFolder f;
      std::string path = f.db + "/" + name;
      // The regular file has to go first, since mkfifo and mkdir both fail when the name exists.
      ASSERT_EQ(unlink(path.c_str()), 0);
      ASSERT_EQ(fifo ? mkfifo(path.c_str(), 0600) : mkdir(path.c_str(), 0700), 0);
      auto started = std::chrono::steady_clock::now();
      ProgramRun run = Run_Tool({f.db, "-o", f.root.File("out.ged")});
      // Opening a FIFO for reading normally waits until some process opens it for writing, and
      // none does here. The time limit turns such a wait into a failure.
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << what;
      EXPECT_EQ(run.Status, 1) << what;
      EXPECT_EQ(run.Err, "wirlo-gedcom: cannot open " + path + ": " +
                             (fifo ? "not a regular file" : "Is a directory") + "\n")
          << what;
      // The output was to go beside db, so db alone in the root means that no out.ged was left.
      EXPECT_EQ(Folder_Names(f.root.Path()), std::vector<std::string>{"db"}) << what;
    }
  }
}

TEST(GedcomCliTest, DatesTheHeader) {
  DatabaseFolder f;
  ProgramRun fixed = Run_Tool({f.db});
  EXPECT_EQ(fixed.Status, 0) << fixed.Err;
  EXPECT_NE(fixed.Out.find("\n2 NAME Wirlo\n1 DATE 25 DEC 2025\n2 TIME 00:00:00\n"),
            std::string::npos)
      << fixed.Out.substr(0, 200);
  ProgramRun bad = Run_Program({WIRLO_GEDCOM_PROGRAM, f.db}, "", {"SOURCE_DATE_EPOCH=soon"}, 10);
  EXPECT_EQ(bad.Status, 1);
  EXPECT_EQ(bad.Err, "wirlo-gedcom: SOURCE_DATE_EPOCH is not a number of seconds: soon\n");
  EXPECT_EQ(bad.Out, "");
  // Unset: the clock's day and time.
  ProgramRun clock = Run_Program(
      {"/bin/sh", "-c", "unset SOURCE_DATE_EPOCH; exec \"$0\" \"$1\"", WIRLO_GEDCOM_PROGRAM, f.db});
  // The shell's unset takes away any value the test itself was started with, which would otherwise
  // replace the clock.
  EXPECT_EQ(clock.Status, 0) << clock.Err;
  size_t date = clock.Out.find("\n1 DATE ");
  ASSERT_NE(date, std::string::npos);
  // Cuts out the lines from 1 DATE up to the newline before 1 SUBM. The + 1 skips the newline that
  // the search text begins with, and the length is one less for the same reason: with matches at
  // 50 and 90, the 39 characters from 51 to 89 are taken.
  std::string header = clock.Out.substr(date + 1, clock.Out.find("\n1 SUBM") - date - 1);
  // The whole text must match, so further lines between the date and the submitter would fail.
  // Days below ten have no leading zero, and the seconds may reach 60.
  EXPECT_TRUE(std::regex_match(
      header, std::regex("1 DATE [1-3]?[0-9] (JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC) "
                         "20[0-9][0-9]\n2 TIME [0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
      << header;
}

// By default each picture by its absolute path, found from wherever the file
// is read; --relative-media names it by the way from the GEDCOM file's
// folder; --media-root by the absolute path in another folder. Each has the
// title of its record.
TEST(GedcomCliTest, NamesThePicturesWhereTheGedcomFileFindsThem) {
  DatabaseFolder f;
  for (const char* name : {"RIN1.GIF", "rin2.bmp", "MRIN1.GIF"}) {
    std::ofstream picture(f.db + "/" + name);
    // All three files hold the same GIF signature, yet rin2.bmp is expected with FORM bmp: the
    // format follows from the file name, not from the content.
    picture << "GIF89a";
  }
  ASSERT_EQ(mkdir((f.root.File("out")).c_str(), 0700), 0);
  std::string root = f.root.Path();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string cwd;
    std::string file;    // where the GEDCOM file is written
    std::string prefix;  // of each FILE value; "-" for no pictures
  };
  // The prefixes follow from the paths. From root/out the way to the pictures is up one level and
  // down into db, so "../db/"; out/../db/. reduces to db. With standard output, relative names
  // start at the current folder. The pictures folder is never created, so a media root need not
  // exist.
  const Case cases[] = {
      {"beside the folder",
       {f.db, "-o", root + "/out/tree.ged"},
       "",
       root + "/out/tree.ged",
       f.db + "/"},
      {"inside the folder", {"-o", "tree.ged"}, f.db, f.db + "/tree.ged", f.db + "/"},
      {"standard output, a relative folder", {"db"}, root, "", f.db + "/"},
      {"a folder with dots", {"out/../db/."}, root, "", f.db + "/"},
      {"relative beside the folder",
       {f.db, "-o", root + "/out/tree.ged", "--relative-media"},
       "",
       root + "/out/tree.ged",
       "../db/"},
      {"relative inside the folder",
       {"-o", "tree.ged", "--relative-media"},
       f.db,
       f.db + "/tree.ged",
       ""},
      {"relative to the current folder", {"db", "--relative-media"}, root, "", "db/"},
      {"an absolute media root", {f.db, "--media-root", "/srv/family/"}, "", "", "/srv/family/"},
      {"a relative media root", {"db", "--media-root=pictures/."}, root, "", root + "/pictures/"},
      {"no media", {f.db, "--no-media"}, "", "", "-"},
  };
  for (const Case& c : cases) {
    ProgramRun run = Run_Tool(c.args, c.cwd);
    ASSERT_EQ(run.Status, 0) << c.name << ": " << run.Err;
    std::string ged = c.file.empty() ? run.Out : Read_Whole_File(c.file);
    // The mark is "-" because an empty prefix is a real case: a GEDCOM file written beside the
    // pictures names them by file name alone.
    if (c.prefix == "-") {
      EXPECT_EQ(ged.find("OBJE"), std::string::npos) << c.name;
      continue;
    }
    size_t records = ged.find("0 @MI1@ OBJE\n");
    ASSERT_NE(records, std::string::npos) << c.name;
    // Comparing everything from the first picture record to the end fixes the order of the records
    // too: people by RIN, then marriages by MRIN, then the trailer with nothing between.
    EXPECT_EQ(ged.substr(records), "0 @MI1@ OBJE\n1 FILE " + c.prefix +
                                       "RIN1.GIF\n2 FORM gif\n2 TITL RIN 1 Hans M\u00FCller\n"
                                       "0 @MI2@ OBJE\n1 FILE " +
                                       c.prefix +
                                       "rin2.bmp\n2 FORM bmp\n2 TITL RIN 2 Anna M\u00FCller\n"
                                       "0 @MF1@ OBJE\n1 FILE " +
                                       c.prefix +
                                       "MRIN1.GIF\n2 FORM gif\n"
                                       "2 TITL MRIN 1 Hans M\u00FCller & Anna M\u00FCller\n"
                                       "0 TRLR\n")
        << c.name;
    // A picture record is of use only when something points to it, so the links from a person and
    // from the family are checked apart from the records.
    EXPECT_NE(ged.find("\n1 OBJE @MI1@\n"), std::string::npos) << c.name;
    EXPECT_NE(ged.find("\n1 OBJE @MF1@\n"), std::string::npos) << c.name;
  }
  // A media root too long for a FILE line of 255 bytes.
  ProgramRun run =
      Run_Tool({f.db, "--media-root", "/" + std::string(240, 'm'), "-o", root + "/out/long.ged"});
  // The root has 241 characters. With "1 FILE " (7) before it and "/RIN1.GIF" (9) after it, the
  // shortest line comes to 257, over the limit.
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("is too long a path for a GEDCOM line"), std::string::npos) << run.Err;
  // Only tree.ged from the earlier cases is there, so the failed run left no long.ged.
  EXPECT_EQ(Folder_Names(root + "/out"), std::vector<std::string>{"tree.ged"});
}

TEST(GedcomCliTest, ReportsDamageOnStandardErrorAndExitsThree) {
  DatabaseFolder f;
  std::string damaged = f.root.File("damaged");
  PafWriter w = Small_Database();
  // Records are 92 bytes long and RIN n starts at n * 92, so Anna's begins at 184 and the changed
  // byte is at 262.
  w.Indiv_Dat[2 * 92 + 78] = 7;  // Anna's parent MRIN past the end
  // Losing 3 bytes cuts the last record short, and the only marriage is that record.
  w.Marr_Dat.resize(w.Marr_Dat.size() - 3);
  ASSERT_TRUE(w.Write_To_Directory(damaged));
  ProgramRun run = Run_Tool({damaged});
  EXPECT_EQ(run.Status, 3);
  EXPECT_EQ(run.Err,
            "wirlo-gedcom: MRIN 1: the record is cut short by the end of MARR2.DAT; left out\n"
            "wirlo-gedcom: RIN 2: parent MRIN 7 is not in MARR2.DAT; link dropped\n"
            "wirlo-gedcom: 1 damaged record(s) left out, 1 damaged link(s) dropped\n");
  EXPECT_NE(run.Out.find("0 @I2@ INDI\n"), std::string::npos);
  // Searching for FAM also finds FAMS and FAMC, so neither the family record nor a link to it from
  // Hans or Anna may remain.
  EXPECT_EQ(run.Out.find("FAM"), std::string::npos);
}

TEST(GedcomCliTest, HelpAndVersionGoToStandardOutput) {
  struct Case {
    const char* option;
    std::string out;
  } cases[] = {
      {"--help", Gedcom_Usage},
      {"--version", "wirlo-gedcom (Wirlo) " WIRLO_VERSION "\n"},
  };
  for (const Case& c : cases) {
    // No database folder is given, yet the status must be 0.
    ProgramRun run = Run_Tool({c.option});
    EXPECT_EQ(run.Status, 0) << c.option;
    EXPECT_EQ(run.Out, c.out) << c.option;
    EXPECT_EQ(run.Err, "") << c.option;
  }
}

}  // namespace
}  // namespace wirlo

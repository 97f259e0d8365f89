#include "gedcom/gedcom_cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "gedcom/gedcom_test_support.h"
#include "paf/writer/paf_writer.h"
#include "version.h"

namespace wirlo {
namespace {

TEST(GedcomCliTest, ParsesArguments) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* folder;
    const char* output;
    bool help;
    const char* error;  // "" when sound
  };
  const Case cases[] = {
      {"none", {}, ".", "", false, ""},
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
    if (*c.error != '\0') continue;
    EXPECT_EQ(options.Folder, c.folder) << c.name;
    EXPECT_EQ(options.Output, c.output) << c.name;
    EXPECT_EQ(options.Help, c.help) << c.name;
  }
}

// A two-person database written into a folder.
PafWriter Small_Database() {
  PafWriter w;
  PafWriter::Person p;
  p.Given = {"Hans"};
  p.Surname = "M\x81ller";
  p.Note = "A note";
  w.Individual(p);
  p.Given = {"Anna"};
  p.Sex = 'F';
  p.Note = "";
  w.Individual(p);
  w.Marriage({1, 2, Date_Of(1950), {}, 0});
  return w;
}

ProgramRun Run_Tool(const std::vector<std::string>& args, const std::string& cwd = "") {
  std::vector<std::string> argv = {WIRLO_GEDCOM_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run_Program(argv, cwd);
}

struct DatabaseFolder {
  TempFolder root;
  std::string db = root / "db";
  PafWriter writer = Small_Database();
  DatabaseFolder() { EXPECT_TRUE(writer.Write_To_Directory(db)); }
  // The database files are exactly as written, and the folder holds
  // nothing else (but what the test names).
  void Expect_Untouched(const std::vector<std::string>& also = {}) {
    std::vector<std::string> names = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "NOTES2.DAT"};
    names.insert(names.end(), also.begin(), also.end());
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
    std::ofstream old(f.root / "out.ged");
    old << std::string(100000, 'z');  // a longer file is replaced, not overwritten in part
  }
  ProgramRun run = Run_Tool({f.db, "-o", f.root / "out.ged"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "");
  std::string ged = Read_Whole_File(f.root / "out.ged");
  EXPECT_EQ(ged.rfind("0 HEAD\n1 SOUR WIRLO\n", 0), 0u);
  EXPECT_NE(ged.find("\n1 NAME Hans /Müller/\n"), std::string::npos);
  EXPECT_NE(ged.find("\n1 NOTE A note\n"), std::string::npos);
  EXPECT_EQ(ged.substr(ged.size() - 7), "0 TRLR\n");
  f.Expect_Untouched();

  // The current folder and standard output by default.
  ProgramRun here = Run_Tool({}, f.db);
  EXPECT_EQ(here.Status, 0) << here.Err;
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
  ASSERT_EQ(rename((f.db + "/NOTES2.DAT").c_str(), (f.db + "/notes2.dat").c_str()), 0);
  ProgramRun run = Run_Tool({f.db});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("\n1 NOTE A note\n"), std::string::npos);
}

TEST(GedcomCliTest, RefusesToWriteOverTheDatabase) {
  DatabaseFolder f;
  ASSERT_EQ(symlink((f.db + "/MARR2.DAT").c_str(), (f.root / "link.ged").c_str()), 0);
  ASSERT_EQ(link((f.db + "/NAME2.DAT").c_str(), (f.root / "hard.ged").c_str()), 0);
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
      {"through a symbolic link", {f.db, "-o", f.root / "link.ged"}, "", "MARR2.DAT"},
      {"through a hard link", {f.db, "-o", f.root / "hard.ged"}, "", "NAME2.DAT"},
  };
  for (const Case& c : cases) {
    ProgramRun run = Run_Tool(c.args, c.cwd);
    EXPECT_EQ(run.Status, 1) << c.name;
    EXPECT_EQ(run.Err, "wirlo-gedcom: refusing to write over the database file " +
                           std::string(c.file) + "\n")
        << c.name;
    f.Expect_Untouched();
  }
  // Standard output sent to a database file (appending, so the shell does
  // not empty it first).
  ProgramRun run = Run_Program(
      {"/bin/sh", "-c", "exec \"$0\" \"$1\" >>\"$1/INDIV2.DAT\"", WIRLO_GEDCOM_PROGRAM, f.db});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "wirlo-gedcom: refusing to write over the database file INDIV2.DAT\n");
  f.Expect_Untouched();
}

TEST(GedcomCliTest, FailsClearlyOnMissingOrUnreadableInput) {
  DatabaseFolder f;
  std::string no_notes = f.root / "no_notes";
  ASSERT_TRUE(f.writer.Write_To_Directory(no_notes));
  ASSERT_EQ(unlink((no_notes + "/NOTES2.DAT").c_str()), 0);
  std::string plain = f.root / "plain";
  ASSERT_TRUE(f.writer.Write_To_Directory(plain));
  std::string file = plain + "/INDIV2.DAT";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {"missing folder",
       {f.root / "nowhere"},
       "wirlo-gedcom: " + (f.root / "nowhere") + ": No such file or directory\n"},
      {"a file for the folder", {file}, "wirlo-gedcom: " + file + ": not a folder\n"},
      {"a missing PAF file",
       {no_notes},
       "wirlo-gedcom: cannot open " + no_notes + "/NOTES2.DAT: No such file or directory\n"},
      {"an output that cannot be created",
       {f.db, "-o", f.root / "nowhere/x.ged"},
       "wirlo-gedcom: cannot create " + (f.root / "nowhere/x.ged") +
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
    EXPECT_EQ(run.Status, 1) << c.name;
    EXPECT_EQ(run.Err, c.err) << c.name;
    EXPECT_EQ(run.Out, "") << c.name;
  }
  struct stat full;
  EXPECT_EQ(stat("/dev/full", &full), 0) << "a device is never removed";
  ProgramRun to_full =
      Run_Program({"/bin/sh", "-c", "exec \"$0\" \"$1\" >/dev/full", WIRLO_GEDCOM_PROGRAM, f.db});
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

TEST(GedcomCliTest, ReportsDamageOnStandardErrorAndExitsTwo) {
  DatabaseFolder f;
  std::string damaged = f.root / "damaged";
  PafWriter w = Small_Database();
  w.Indiv_Dat[2 * 92 + 78] = 7;  // Anna's parent MRIN past the end
  w.Marr_Dat.resize(w.Marr_Dat.size() - 3);
  ASSERT_TRUE(w.Write_To_Directory(damaged));
  ProgramRun run = Run_Tool({damaged});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err,
            "wirlo-gedcom: MRIN 1: the record is cut short by the end of MARR2.DAT; left out\n"
            "wirlo-gedcom: RIN 2: parent MRIN 7 is not in MARR2.DAT; link dropped\n"
            "wirlo-gedcom: 1 damaged record(s) left out, 1 damaged link(s) dropped\n");
  EXPECT_NE(run.Out.find("0 @I2@ INDI\n"), std::string::npos);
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
    ProgramRun run = Run_Tool({c.option});
    EXPECT_EQ(run.Status, 0) << c.option;
    EXPECT_EQ(run.Out, c.out) << c.option;
    EXPECT_EQ(run.Err, "") << c.option;
  }
}

}  // namespace
}  // namespace wirlo

#include "gedcom/gedcom_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "gedcom/gedcom_test_support.h"

namespace wirlo {
namespace {

GedcomDate Date(PafDateFields f, const char* text) { return GedcomDate{f, text}; }

TEST(GedcomWriterTest, HeaderNamesWirloAndUtf8) {
  LocalTime when;
  when.Year = 2026;
  when.Month = 3;
  when.Day = 7;
  when.Hour = 9;
  when.Minute = 5;
  when.Second = 1;
  EXPECT_EQ(Gedcom_Header(when),
            "0 HEAD\n"
            "1 SOUR WIRLO\n"
            "2 VERS " WIRLO_VERSION
            "\n"
            "2 NAME Wirlo\n"
            "1 DATE 7 MAR 2026\n"
            "2 TIME 09:05:01\n"
            "1 SUBM @U1@\n"
            "1 GEDC\n"
            "2 VERS 5.5.1\n"
            "2 FORM LINEAGE-LINKED\n"
            "1 CHAR UTF-8\n"
            "0 @U1@ SUBM\n"
            "1 NAME Unknown\n");
}

TEST(GedcomWriterTest, WritesAFullPerson) {
  GedcomPerson p;
  p.RIN = 12;
  p.Given = {"Hans", "J\x81rg"};
  p.Surname = "M\x81ller";
  p.Title = "Jr.";
  p.Sex = 'M';
  p.Birth = {Date({1993, 11, 15, 1, 0}, "ABT Nov 15, 1993"), "Z\x81rich, Schweiz"};
  p.Death = {Date({0, 11, 15, 2, 0}, "Nov 15, ????"), ""};
  p.Parent_MRIN = 3;
  p.Spouse_MRINs = {7, 9};
  p.Note_Lines = {"First line", " ", "mail@home", " ", " "};
  EXPECT_EQ(Gedcom_Person(p),
            "0 @I12@ INDI\n"
            "1 NAME Hans Jürg /Müller/ Jr.\n"
            "2 GIVN Hans Jürg\n"
            "2 SURN Müller\n"
            "2 NSFX Jr.\n"
            "1 SEX M\n"
            "1 BIRT\n"
            "2 DATE ABT 15 NOV 1993\n"
            "2 PLAC Zürich, Schweiz\n"
            "1 DEAT\n"
            "2 DATE (Nov 15, ????)\n"
            "1 FAMC @F3@\n"
            "1 FAMS @F7@\n"
            "1 FAMS @F9@\n"
            "1 NOTE First line\n"
            "2 CONT\n"
            "2 CONT mail@@home\n");
}

TEST(GedcomWriterTest, LeavesOutWhatIsNotKnown) {
  struct Case {
    const char* name;
    GedcomPerson person;
    const char* want;
  };
  GedcomPerson bare;
  bare.RIN = 1;
  bare.Sex = 'x';  // anything but M and F is unknown
  GedcomPerson surname_only = bare;
  surname_only.Surname = "Smith";
  GedcomPerson given_only = bare;
  given_only.Given = {"Anna"};
  given_only.Sex = 'F';
  GedcomPerson title_only = bare;
  title_only.Title = "Sir";
  GedcomPerson place_only = bare;
  place_only.Death.Place = "Paris";
  GedcomPerson empty_note = bare;
  empty_note.Note_Lines = {"", " ", "   "};
  const Case cases[] = {
      {"nothing known", bare, "0 @I1@ INDI\n1 SEX U\n"},
      {"surname only", surname_only, "0 @I1@ INDI\n1 NAME /Smith/\n2 SURN Smith\n1 SEX U\n"},
      {"given only", given_only, "0 @I1@ INDI\n1 NAME Anna //\n2 GIVN Anna\n1 SEX F\n"},
      {"title only", title_only, "0 @I1@ INDI\n1 NAME // Sir\n2 NSFX Sir\n1 SEX U\n"},
      {"place without date", place_only, "0 @I1@ INDI\n1 SEX U\n1 DEAT\n2 PLAC Paris\n"},
      {"note of blanks", empty_note, "0 @I1@ INDI\n1 SEX U\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Gedcom_Person(c.person), c.want) << c.name;
}

TEST(GedcomWriterTest, SplitsLongNoteLinesWithConc) {
  GedcomPerson p;
  p.RIN = 2;
  p.Sex = 'F';
  std::string long_line;
  for (int i = 0; i < 40; ++i) long_line += "M\x81ller ";  // "Müller " is 8 bytes in UTF-8
  long_line += "end";
  p.Note_Lines = {"", long_line, "last"};
  std::string out = Gedcom_Person(p);
  std::string utf8;
  for (int i = 0; i < 40; ++i) utf8 += "Müller ";
  // 247 bytes end before the blank of the 31st word; the cut goes before that
  // word's last letter, so neither piece has a blank at its edge.
  std::string first = utf8.substr(0, 246), rest = utf8.substr(246) + "end";
  EXPECT_EQ(out,
            "0 @I2@ INDI\n"
            "1 SEX F\n"
            "1 NOTE\n"
            "2 CONT " +
                first +
                "\n"
                "2 CONC " +
                rest +
                "\n"
                "2 CONT last\n");
}

TEST(GedcomWriterTest, WritesAFamily) {
  GedcomFamily f;
  f.MRIN = 7;
  f.Husband_RIN = 1;
  f.Wife_RIN = 2;
  f.Child_RINs = {3, 5};
  f.Marriage = {Date({1920, 6, 0, 2, 0}, "Jun ??, 1920"), "Bern, Bern, Schweiz"};
  f.Divorced = true;
  EXPECT_EQ(Gedcom_Family(f),
            "0 @F7@ FAM\n"
            "1 HUSB @I1@\n"
            "1 WIFE @I2@\n"
            "1 CHIL @I3@\n"
            "1 CHIL @I5@\n"
            "1 MARR\n"
            "2 DATE JUN 1920\n"
            "2 PLAC Bern, Bern, Schweiz\n"
            "1 DIV\n");
  GedcomFamily bare;
  bare.MRIN = 8;
  bare.Wife_RIN = 4;
  EXPECT_EQ(Gedcom_Family(bare), "0 @F8@ FAM\n1 WIFE @I4@\n");
}

TEST(GedcomWriterTest, LinksAndWritesPictures) {
  GedcomPerson p;
  p.RIN = 12;
  p.Sex = 'M';
  p.Note_Lines = {"note"};
  p.Has_Photo = true;
  EXPECT_EQ(Gedcom_Person(p), "0 @I12@ INDI\n1 SEX M\n1 NOTE note\n1 OBJE @MI12@\n");
  GedcomFamily f;
  f.MRIN = 7;
  f.Divorced = true;
  f.Has_Photo = true;
  EXPECT_EQ(Gedcom_Family(f), "0 @F7@ FAM\n1 DIV\n1 OBJE @MF7@\n");
  EXPECT_EQ(Gedcom_Photo('I', 12, GedcomPhoto{PhotoForm::Gif, "../db/RIN12.GIF", ""}),
            "0 @MI12@ OBJE\n1 FILE ../db/RIN12.GIF\n2 FORM gif\n");
  EXPECT_EQ(Gedcom_Photo('F', 7, GedcomPhoto{PhotoForm::Bmp, "/srv/m@il/MRIN7.BMP", ""}),
            "0 @MF7@ OBJE\n1 FILE /srv/m@@il/MRIN7.BMP\n2 FORM bmp\n");
  // The title in UTF-8 and escaped; one too long for its line keeps its start.
  EXPECT_EQ(Gedcom_Photo('I', 12,
                         GedcomPhoto{PhotoForm::Gif, "C:\\PAF\\RIN12.GIF",
                                     "RIN 12 Heinrich M\x81ller @home"}),
            "0 @MI12@ OBJE\n1 FILE C:\\PAF\\RIN12.GIF\n2 FORM gif\n"
            "2 TITL RIN 12 Heinrich M\u00FCller @@home\n");
  std::string couple = "MRIN 7 " + std::string(150, '\xCD') + " & " + std::string(150, 'x');
  std::string long_title = Gedcom_Photo('F', 7, GedcomPhoto{PhotoForm::Bmp, "MRIN7.BMP", couple});
  EXPECT_EQ(Long_Line(long_title), "");
  EXPECT_EQ(long_title.find("\n2 TITL MRIN 7 \u2550\u2550"), long_title.find("\n2 TITL"));
}

}  // namespace
}  // namespace wirlo

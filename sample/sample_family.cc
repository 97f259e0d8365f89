// The people and marriages of the sample family, one line each. RINs and
// MRINs are the positions in the two tables below, so a parent MRIN or a
// spouse RIN is simply the number in the comment of its row. Texts are
// written in UTF-8 and stored as code page 437.
#include "sample/sample_family.h"

#include <string>
#include <vector>

namespace wirlo {

namespace {

// A month or day left at 0 is a part that is not given: On(1795) is a year alone, On(1866, 10) a
// month and year, On(1861, 3, 12) a full date. A row without a date has {} instead and does not
// come through here.
PafDateFields On(unsigned year, unsigned month = 0, unsigned day = 0) {
  return Date_Of(year, month, day);
}
// Takes the same parts as On, so a qualified date can be partial too: Abt(1821, 8) is about August
// 1821.
PafDateFields Abt(unsigned year, unsigned month = 0, unsigned day = 0) {
  return Date_Of(year, month, day, Qualifier_About);
}
// The rows use it with a year alone: for the deaths of RINs 2 and 27 and for marriage 16.
PafDateFields Bef(unsigned year, unsigned month = 0, unsigned day = 0) {
  return Date_Of(year, month, day, Qualifier_Before);
}
// Stands for a date known just by its lower limit. Marriage 5 has Aft(1853), which fits the death
// of the husband's first wife, RIN 9, in January 1852 and the birth of the first child, RIN 15, in
// 1855.
PafDateFields Aft(unsigned year, unsigned month = 0, unsigned day = 0) {
  return Date_Of(year, month, day, Qualifier_After);
}
// A date marked {dd} in PAF.
PafDateFields Marked(PafDateFields date) {
  // The argument is a copy, so the flag is added to a finished date and leaves the rest of it
  // alone. Marked(On(1848, 3)) is March 1848 with the flag, the birth of RIN 14; marriage 13 has
  // the other marked date.
  date.DD_Flag = 1;
  return date;
}

using Place = std::vector<std::string>;

// The pieces of a place run from the smallest area to the largest. These constants have to stay
// above the two tables: objects in one source file are constructed in the order of their
// definitions, and the rows read these while the tables are built.
const Place Oberweiler = {"Oberweiler", "Württemberg", "Germany"};
// These texts have to reach the program as UTF-8, because the Cp437 functions below convert from
// that. The name has 14 characters but 15 bytes here, and 14 bytes once it is stored, so lengths
// have to be judged after the conversion.
const Place Chateau_Sablon = {"Château-Sablon", "Loiret", "France"};
// Rows may also write a place in a shorter form: marriage 11 has "Dover" with no county or
// country, and RIN 60 died in just "England". Such rows stay separate from this constant, so a
// change here does not reach them.
const Place Dover = {"Dover", "Kent", "England"};
// A row can put a building or cemetery in front. The burial place of RIN 7 has five pieces, and
// there the city is the second piece, not the first.
const Place Cincinnati = {"Cincinnati", "Hamilton", "Ohio", "USA"};
const Place Dayton = {"Dayton", "Montgomery", "Ohio", "USA"};
const Place Columbus = {"Columbus", "Franklin", "Ohio", "USA"};
const Place Chicago = {"Chicago", "Cook", "Illinois", "USA"};

// The note of RIN 7. The compiler joins neighbouring literals with nothing between them, so a
// piece that ends in mid-sentence needs its own closing space. A \n ends a line, and a literal
// that holds nothing else makes an empty line between paragraphs. The story follows the tables:
// marriage 4 is dated 1845 and RIN 9 died in 1852, so those dates have to be changed in both
// places.
const char* const Friedrich_Note =
    "Friedrich Wilhelm was the eldest son of Johann Heinrich Müller, the miller of Oberweiler.\n"
    "He learned his father's trade, but the bad harvests of the 1840s left the family with more "
    "mouths than the mill could feed, and in the spring of 1843 he sailed from Le Havre on the "
    "packet ship Helvetia with forty other families from the valley; the crossing took fifty-one "
    "days and two children died of fever on the way.\n"
    "\n"
    "He landed at New Orleans and went up the river by steamboat to Cincinnati, where he found "
    "work in a flour mill on the canal.\n"
    "In 1845 he married Sophie Lefèvre, whose family had come from Château-Sablon.\n"
    "After Sophie died in the cholera winter of 1852 he married Margaret Ashdown, an English "
    "widow's daughter who kept house for the mill owner.\n"
    "\n"
    "Letters from him to his sister Elisabeth survive in the family: he writes of the river, of "
    "the "
    "price of wheat, and of his wish to see Oberweiler once more, which never came to pass.\n"
    "He is buried beside Sophie in the old German cemetery.";

// The note of RIN 12. It has the word army in capitals and in lower case, while the note of RIN 43
// has it with one capital, so a search for it gives different results depending on whether case is
// folded. The years fit the tables: born in 1850, enlisted at 18 in 1868, out after five years,
// and married in 1875 as marriage 6.
const char* const Henry_Note =
    "Born Heinrich, he was called Henry from his schooldays on.\n"
    "He enlisted in the U.S. ARMY in 1868 and served five years with the cavalry on the Kansas "
    "frontier, mostly building roads and telegraph lines; his discharge paper calls him a "
    "steady soldier and a good horseman.\n"
    "\n"
    "Back in Ohio he opened a harness shop in Dayton, which his son Walter later ran.\n"
    "Family story says he kept his army saddle in the shop window until the day he died.";

// The note of RIN 9. The priest's spelling differs from the surname in the row, so a search for
// one does not find the other. The three small children are RINs 12, 13 and 14, the rows with
// parent MRIN 4; another child in that marriage would make the text wrong.
const char* const Sophie_Note =
    "Sophie came to Ohio with her brother Jean-Baptiste in 1840.\n"
    "Her baptism is recorded at the church of Château-Sablon; the priest wrote the family name "
    "as Lefebvre.\n"
    "She died of cholera in January 1852, leaving three small children.";

// The note of RIN 43. The mother it names is RIN 35, the wife in marriage 14, which is the parent
// MRIN of the row.
const char* const Carl_Note =
    "Carl served in the Army from 1942 to 1945, first in North Africa and then in Italy.\n"
    "His letters home were kept by his mother Ida and are in a shoe box with the photographs.\n"
    "After the war he worked for the railroad in Chicago.";

// The note of RIN 14, who is the wife in two marriages. Marriage 8 of 1870 has status Y, and eight
// years on gives the 1878 of the text; marriage 9 follows in 1879. The year of the divorce stands
// in this text alone, because a marriage row has a status but no date for it.
const char* const Louise_Note =
    "Louise left Samuel Hale after eight years; the divorce was granted in 1878.\n"
    "She married Thomas Kerr the next year and moved to Columbus.";

// A note of a single line with no \n. Like the longer ones it ends without a line break.
const char* const Johann_Note = "Miller of Oberweiler, as his father and grandfather were.";

// Converts every text of the row to code page 437.
PafWriter::Person Cp437(PafWriter::Person p) {
  // p is a copy, so the constant table keeps its UTF-8 texts. The loop variable has to be a
  // reference, or the converted text would be lost with each turn. "Müller" shrinks from 7 bytes
  // to 6, because ü is two bytes in UTF-8 and the single byte 0x81 in code page 437.
  for (std::string& given : p.Given) given = Cp437_From_Utf8(given);
  p.Surname = Cp437_From_Utf8(p.Surname);
  // Titles such as "Jr" and "III" are plain ASCII, which has the same bytes in both encodings.
  p.Title = Cp437_From_Utf8(p.Title);
  for (std::string& piece : p.Birth_Place) piece = Cp437_From_Utf8(piece);
  for (std::string& piece : p.Death_Place) piece = Cp437_From_Utf8(piece);
  // Conversion has to happen once per text: a second pass would read code page 437 bytes as if
  // they were UTF-8. A new text field in the row needs its own line here, or its accented letters
  // would be stored as two bytes each.
  p.Note = Cp437_From_Utf8(p.Note);
  return p;
}

// The place is the one text in a marriage row; the RINs, the date and the status pass through as
// they are.
PafWriter::Couple Cp437(PafWriter::Couple c) {
  for (std::string& piece : c.Place) piece = Cp437_From_Utf8(piece);
  return c;
}

// Given names, surname, title, sex, birth, birth place, death, death place,
// parent MRIN, note.
const PafWriter::Person People[] = {
    // Generation 1
    /* 1 */ {{"Johann", "Heinrich"},
             "Müller",
             "",
             'M',
             Abt(1792),
             Oberweiler,
             On(1861, 3, 12),
             Oberweiler,
             0,
             Johann_Note},
    /* 2 */ {{"Katharina"}, "Weiß", "", 'F', On(1795), Oberweiler, Bef(1850), {"Oberweiler"}},
    /* 3 */
    {{"Pierre", "Antoine"},
     "Lefèvre",
     "",
     'M',
     On(1790, 2, 3),
     Chateau_Sablon,
     On(1855),
     Chateau_Sablon},
    /* 4 */ {{"Marie", "Hélène"}, "Dubois", "", 'F', Abt(1796), {"Orléans", "Loiret", "France"}},
    /* 5 */ {{"George"}, "Ashdown", "", 'M', On(1801), Dover, On(1866, 10), Dover},
    /* 6 */
    {{"Ann"},
     "Tillbrook",
     "",
     'F',
     Abt(1804),
     {"Folkestone", "Kent", "England"},
     On(1870),
     {"England"}},
    // Generation 2
    /* 7 */
    {{"Friedrich", "Wilhelm"},
     "Müller",
     "",
     'M',
     On(1818, 4, 14),
     Oberweiler,
     On(1890, 11, 2),
     {"German Cemetery", "Cincinnati", "Hamilton", "Ohio", "USA"},
     1,
     Friedrich_Note},
    /* 8 */ {{"Elisabeth"}, "Müller", "", 'F', Abt(1821, 8), Oberweiler, On(1899), Oberweiler, 1},
    /* 9 */
    {{"Sophie"},
     "Lefèvre",
     "",
     'F',
     On(1822, 9, 22),
     {"Château-Sablon", "Loiret", "Centre", "France"},
     On(1852, 1, 9),
     Cincinnati,
     2,
     Sophie_Note},
    /* 10 */
    {{"Jean-Baptiste"}, "Lefèvre", "", 'M', On(1820), Chateau_Sablon, Aft(1870), Cincinnati, 2},
    /* 11 */ {{"Margaret"}, "Ashdown", "", 'F', Abt(1830), Dover, On(1901, 5, 30), Cincinnati, 3},
    // Generation 3: Friedrich's children of both marriages, and their spouses
    /* 12 */
    {{"Heinrich", "Henry"},
     "Müller",
     "",
     'M',
     On(1850, 1, 5),
     Cincinnati,
     On(1917, 2, 20),
     {"Woodland Cemetery", "Dayton", "Montgomery", "Ohio", "USA"},
     4,
     Henry_Note},
    /* 13 */
    {{"Karl", "Friedrich"}, "Müller", "", 'M', On(1846, 7, 1), Cincinnati, On(1911), Cincinnati, 4},
    /* 14 */
    {{"Louise"},
     "Müller",
     "",
     'F',
     Marked(On(1848, 3)),
     Cincinnati,
     On(1925, 12, 24),
     Columbus,
     4,
     Louise_Note},
    /* 15 */
    {{"William", "George"}, "Miller", "", 'M', On(1855, 10, 8), Cincinnati, On(1932), Chicago, 5},
    /* 16 */ {{"Emma"}, "Miller", "", 'F', On(1858, 6, 17), Cincinnati, Abt(1940), {"Ohio"}, 5},
    /* 17 */ {{"Charlotte"}, "Miller", "", 'D', On(1860), Cincinnati, {}, {}, 5},
    /* 18 */
    {{"Clara", "May"}, "Whitfield", "", 'F', On(1852, 4, 2), Dayton, On(1930, 8, 15), Dayton},
    /* 19 */
    {{"Johanna"}, "Brandt", "", 'F', Abt(1848), {"Bremen", "Germany"}, On(1920), Cincinnati},
    /* 20 */
    {{"Samuel"}, "Hale", "", 'M', On(1845), {"Pittsburgh", "Allegheny", "Pennsylvania", "USA"}},
    /* 21 */
    {{"Thomas"}, "Kerr", "", 'M', On(1840, 11, 11), {"Belfast", "Ireland"}, On(1910), Columbus},
    /* 22 */ {{"Sarah", "Jane"}, "Quinlan", "", 'F', On(1857), Cincinnati, On(1935), Chicago},
    // Generation 4
    /* 23 */ {{"Frederick"}, "Müller", "", 'M', On(1876, 9, 3), Dayton, On(1951), Dayton, 6},
    /* 24 */ {{"Anna", "Louise"}, "Müller", "", 'F', Abt(1878), Dayton, On(1960, 1), Dayton, 6},
    /* 25 */ {{"Walter"}, "Müller", "", 'M', On(1881, 2, 28), Dayton, On(1949, 6, 6), Dayton, 6},
    /* 26 */ {{"Rose"}, "Müller", "", 'F', On(1884, 5, 1), Dayton, On(1886, 3, 2), Dayton, 6},
    /* 27 */ {{"Otto"}, "Müller", "", 'M', On(1869), Cincinnati, Bef(1920), Cincinnati, 7},
    /* 28 */ {{"Bertha"}, "Müller", "", 'F', On(1871, 12, 12), Cincinnati, On(1950), Cincinnati, 7},
    /* 29 */ {{"Edith"}, "Hale", "", 'F', On(1871, 8, 19), Cincinnati, On(1958), Columbus, 8},
    /* 30 */ {{"James", "Thomas"}, "Kerr", "", 'M', On(1880, 4), Columbus, On(1944), Columbus, 9},
    /* 31 */ {{"George"}, "Miller", "", 'M', On(1881), Chicago, On(1960), Chicago, 10},
    /* 32 */ {{"Lillian"}, "Miller", "", 'F', On(1884, 7, 4), Chicago, On(1970), Chicago, 10},
    /* 33 */ {{"Harriet"}, "Dunmore", "", 'F', On(1879), Dayton, On(1955), Dayton},
    /* 34 */ {{"Charles"}, "Penrose", "", 'M', On(1875), Columbus, On(1939), Columbus},
    /* 35 */
    {{"Ida"}, "Lindqvist", "", 'F', On(1885, 3, 9), {"Göteborg", "Sweden"}, On(1966), Dayton},
    /* 36 */ {{"Ernst"}, "Vogel", "", 'M', Abt(1868), {"Hamburg", "Germany"}, On(1931), Cincinnati},
    /* 37 */ {{"Mabel"}, "Crane", "", 'F', On(1882), Chicago, On(1961), Chicago},
    // Generation 5
    /* 38 */ {{"Frederick"}, "Müller", "Jr", 'M', On(1902, 6, 21), Dayton, On(1975), Dayton, 12},
    /* 39 */
    {{"Dorothy"},
     "Müller",
     "",
     'F',
     On(1905, 10, 30),
     Dayton,
     On(1988),
     {"Springfield", "Clark", "Ohio", "USA"},
     12},
    /* 40 */ {{"Margaret"}, "Penrose", "", 'F', On(1900), Columbus, On(1979), Columbus, 13},
    /* 41 */ {{"Arthur"}, "Penrose", "", 'M', On(1903, 1, 15), Columbus, Aft(1960), {}, 13},
    /* 42 */ {{"Elsa"}, "Müller", "", 'F', On(1909), Dayton, On(1991), Dayton, 14},
    /* 43 */
    {{"Carl", "Walter"},
     "Müller",
     "",
     'M',
     On(1912, 11, 3),
     Dayton,
     On(1980, 4, 18),
     Chicago,
     14,
     Carl_Note},
    /* 44 */ {{"Hedwig"}, "Vogel", "", 'F', On(1893), Cincinnati, On(1977), Cincinnati, 15},
    /* 45 */
    {{"Raymond"}, "Miller", "", 'M', On(1905), Chicago, On(1944, 6), {"Normandy", "France"}, 16},
    /* 46 */ {{"Evelyn"}, "Marsh", "", 'F', On(1904), Dayton, On(1990), Dayton},
    /* 47 */
    {{"Leonard"},
     "Fisk",
     "",
     'M',
     On(1899),
     {"Springfield", "Clark", "Ohio", "USA"},
     On(1970),
     {"Springfield", "Clark", "Ohio", "USA"}},
    /* 48 */ {{"Ruth"}, "Oakley", "", 'F', On(1914), Chicago},
    /* 49 */ {{"Helen"}, "Sorensen", "", 'F', On(1918, 2), Chicago},
    // Generation 6
    /* 50 */ {{"Frederick"}, "Müller", "III", 'M', On(1928, 3, 14), Dayton, {}, {}, 17},
    /* 51 */ {{"Joan"}, "Müller", "", 'F', On(1931), Dayton, {}, {}, 17},
    /* 52 */
    {{"Paul"}, "Fisk", "", 'M', On(1929), {"Springfield", "Clark", "Ohio", "USA"}, {}, {}, 18},
    /* 53 */ {{"Linda"}, "Müller", "", 'F', On(1940, 9, 1), Chicago, {}, {}, 19},
    /* 54 */ {{"Steven"}, "Müller", "", 'M', On(1948), Chicago, {}, {}, 20},
    /* 55 */ {{"Karen"}, "Müller", "", 'F', On(1951, 12, 24), Chicago, {}, {}, 20},
    /* 56 */ {{"Patricia"}, "Doyle", "", 'F', On(1930), Dayton},
    /* 57 */ {{"Baby"}, "Fisk", "", 'U', On(1932), {"Springfield"}, On(1932), {"Springfield"}, 18},
    // Generation 7
    /* 58 */ {{"Michael"}, "Müller", "", 'M', On(1954), Dayton, {}, {}, 21},
    /* 59 */ {{"Susan"}, "Müller", "", 'F', On(1957, 7, 7), Dayton, {}, {}, 21},
    // Further relatives
    /* 60 */ {{"Thomas"}, "Ashdown", "", 'M', On(1832), Dover, On(1899), {"England"}, 3},
    /* 61 */ {{"Éléonore"}, "Girard", "", 'F', On(1824), Chateau_Sablon, On(1888), Cincinnati},
    /* 62 */ {{"Georg"}, "Adler", "", 'M', On(1818), Oberweiler, On(1880), Oberweiler},
    /* 63 */ {{"Grace"}, "Miller", "", 'F', On(1908), Chicago, {}, {}, 24},
};

// Husband RIN, wife RIN, date, place, status ('Y' divorced, 'D' deleted).
const PafWriter::Couple Marriages[] = {
    /* 1 */ {1, 2, On(1815), {"St. Martin", "Oberweiler", "Württemberg", "Germany"}},
    /* 2 */ {3, 4, On(1818, 6), Chateau_Sablon},
    /* 3 */ {5, 6, On(1828, 5, 12), Dover},
    /* 4 */ {7, 9, On(1845, 4, 20), Cincinnati},
    /* 5 */ {7, 11, Aft(1853), Cincinnati},
    /* 6 */ {12, 18, On(1875, 6, 12), {"Lutheran Church", "Dayton", "Montgomery", "Ohio", "USA"}},
    /* 7 */ {13, 19, Abt(1868), Cincinnati},
    /* 8 */ {20, 14, On(1870, 9, 1), Cincinnati, 'Y'},
    /* 9 */ {21, 14, On(1879, 2, 14), Columbus},
    /* 10 */ {15, 22, On(1880), Chicago},
    /* 11 */ {60, 16, On(1880), {"Dover"}, 'D'},
    /* 12 */ {23, 33, On(1900, 10, 6), Dayton},
    /* 13 */ {34, 24, Marked(On(1899, 5)), Columbus},
    /* 14 */ {25, 35, On(1907, 9, 14), Dayton},
    /* 15 */ {36, 28, On(1892), Cincinnati},
    /* 16 */ {31, 37, Bef(1904), Chicago},
    /* 17 */ {38, 46, On(1926, 8, 28), Dayton},
    /* 18 */ {47, 39, On(1927), {"Springfield", "Clark", "Ohio", "USA"}},
    /* 19 */ {43, 48, On(1938, 5, 21), Chicago, 'Y'},
    /* 20 */ {43, 49, On(1946, 10, 12), Chicago},
    /* 21 */ {50, 56, On(1952, 6, 7), Dayton},
    /* 22 */ {10, 61, On(1846), Cincinnati},
    /* 23 */ {62, 8, On(1842, 11, 3), Oberweiler},
    /* 24 */ {0, 32, {}, {}},
    /* 25 */ {41, 0, {}, {"Columbus"}},
};

}  // namespace

// Hands both tables to a new writer row by row. Numbers follow position, so new rows belong at the
// end: a person put in between RINs 8 and 9 would become the wife in marriage 4, which is {7, 9},
// and each later parent or spouse number would point one row off. Nothing goes to disk here; the
// caller does that with Write_To_Directory.
PafWriter Build_Sample_Family() {
  PafWriter w;
  // People go in before any marriage, so a parent MRIN points at a row still to come. RIN 12 names
  // marriage 4, and that row, {7, 9}, later supplies the parents.
  for (const PafWriter::Person& p : People) w.Individual(Cp437(p));
  // Not all rows are complete couples. A 0 stands for an unknown partner, as for the husband in
  // marriage 24, who still has a child in RIN 63, and for the wife in marriage 25. Marriage 11 has
  // status D, and no person names it as the parents' marriage.
  for (const PafWriter::Couple& c : Marriages) w.Marriage(Cp437(c));
  return w;
}

}  // namespace wirlo

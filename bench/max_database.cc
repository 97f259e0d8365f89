/*
 * Generates the largest database from one seeded random sequence and stores it with its photo
 * files and a line of facts. The build first makes the word lists, then decides sex and birth year
 * for each RIN, then forms the marriages and hands out children, and only then writes the
 * individuals, since a person's record needs the parent MRIN. Each step draws from the same
 * generator, so the order of the draws is part of the result. Read_Max_Facts takes back the line
 * that Write_Max_Database left, field by field in the same order.
 */
#include "bench/max_database.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace wirlo {

namespace {

// Both counts are the largest value a uint16_t holds; numbering starts at 1, and 0 stands for no
// spouse or no parents.
constexpr uint32_t Individuals = 65535;
constexpr uint32_t Marriages = 65535;
// RINs are in order of birth; a generation is about this many RINs.
constexpr uint32_t Generation_Gap = 4000;
// Birth years run from 1550 at the first RIN to 1970 at the last, each shifted by up to 4 years.
constexpr int First_Year = 1550;
constexpr int Year_Span = 420;

// splitmix64: the same sequence on every platform and library, unlike the
// distributions of <random>.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    // The state is unsigned, so its overflow wraps by definition of the language.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Next() % n); }
  // Both ends are included: Between(-4, 4) draws 0 to 8 and adds -4. low must not exceed high.
  int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }
  // True with the chance of per_mille / 1000.
  bool Chance(uint32_t per_mille) { return Below(1000) < per_mille; }

 private:
  uint64_t state_;
};

const char* const Onsets[] = {"b",  "br", "c",  "ch", "d",  "dr", "f", "fr", "g", "gr", "h",
                              "j",  "k",  "kl", "l",  "m",  "n",  "p", "pr", "r", "s",  "sch",
                              "sh", "st", "t",  "th", "tr", "v",  "w", "wh", "z", ""};
const char* const Vowels[] = {"a", "e", "i", "o", "u", "ae", "ei", "ie", "ou", "y", "au", "ee"};
const char* const Codas[] = {"",  "",   "n",  "r",  "l",  "s", "t",
                             "m", "nd", "rt", "ck", "ng", "x", "ld"};
const char* const Surname_Endings[] = {"",     "",     "",     "son", "mann", "ton", "ley", "er",
                                       "berg", "ford", "wood", "ez",  "ski",  "sen", "ow"};
const char* const Town_Endings[] = {"",      "ville", "burg",   "field",  "ford",  "ham", "ton",
                                    "stadt", "dorf",  " Creek", " Falls", "mouth", "by",  "wick"};

// A pronounceable word of the syllables, capitalised, at most 17 bytes.
std::string Word(Rng& rng, int syllables, const char* ending) {
  std::string w;
  for (int i = 0; i < syllables; ++i) {
    w += Onsets[rng.Below(sizeof Onsets / sizeof *Onsets)];
    w += Vowels[rng.Below(sizeof Vowels / sizeof *Vowels)];
    // The last syllable always draws a coda, an earlier one with a chance of 30 percent.
    if (i == syllables - 1 || rng.Chance(300)) w += Codas[rng.Below(sizeof Codas / sizeof *Codas)];
  }
  w += ending;
  // The cut may take off part of the ending, so two different draws can give the same word; Words
  // sorts out such repeats.
  if (w.size() > 17) w.resize(17);
  w[0] = static_cast<char>(w[0] >= 'a' && w[0] <= 'z' ? w[0] - 'a' + 'A' : w[0]);
  return w;
}

// count distinct words, none already used by another list.
std::vector<std::string> Words(Rng& rng, std::unordered_set<std::string>& used, size_t count,
                               int min_syllables, int max_syllables,
                               const char* const* endings = nullptr, size_t ending_count = 0) {
  std::vector<std::string> words;
  while (words.size() < count) {
    const char* ending = endings ? endings[rng.Below(static_cast<uint32_t>(ending_count))] : "";
    std::string w = Word(rng, rng.Between(min_syllables, max_syllables), ending);
    // Insertion into used is the test for a repeat, and it reaches across lists that share the
    // set. A rejected word is drawn anew, so the loop ends only if the syllable range can yield
    // count distinct words.
    if (w.size() < 3 || !used.insert(w).second) continue;
    words.push_back(w);
  }
  return words;
}

const char* const Note_Words[] = {
    "the",      "family",    "farm",     "moved",  "to",      "and",      "his",      "her",
    "was",      "born",      "married",  "church", "records", "show",     "that",     "he",
    "she",      "worked",    "as",       "a",      "miller",  "weaver",   "in",       "of",
    "letters",  "survive",   "from",     "winter", "spring",  "harvest",  "river",    "mill",
    "children", "brother",   "sister",   "father", "mother",  "county",   "census",   "baptism",
    "buried",   "cemetery",  "Army",     "served", "years",   "ship",     "crossing", "land",
    "bought",   "sold",      "house",    "wrote",  "parish",  "register", "witness",  "will",
    "probate",  "inherited", "daughter", "son"};

// A note pad of about length characters: sentences of the words above,
// lines of 40 to 200 characters, now and then an empty line.
std::string Note_Text(Rng& rng, size_t length, bool with_find_word) {
  std::string text, line;
  // SIZE_MAX is beyond any text size, so without the flag the search word is never placed.
  size_t find_at = with_find_word ? rng.Below(static_cast<uint32_t>(length)) : SIZE_MAX;
  size_t line_length = rng.Between(40, 200);
  while (text.size() + line.size() < length) {
    if (!line.empty()) line += ' ';
    if (text.size() + line.size() >= find_at) {
      line += Max_Note_Find_Text;
      // Moves the position out of reach, so the search word is inserted once at most.
      find_at = SIZE_MAX;
    } else {
      line += Note_Words[rng.Below(sizeof Note_Words / sizeof *Note_Words)];
    }
    if (line.size() >= line_length) {
      text += line + ".\n";
      if (rng.Chance(80)) text += "\n";
      line.clear();
      line_length = rng.Between(40, 200);
    }
  }
  // The text ends without a line feed. If the loop stopped just as a line was finished, a fixed
  // sentence closes the note instead.
  text += line.empty() ? "Sources: family papers." : line + ".";
  return text;
}

PafDateFields Random_Date(Rng& rng, int year) {
  // A month of 0 leaves the month out and forces the day to 0 as well, so no date has a day
  // without a month. Days stop at 28, which exists in every month.
  unsigned month = rng.Chance(100) ? 0 : rng.Between(1, 12);
  unsigned day = month == 0 || rng.Chance(150) ? 0 : rng.Between(1, 28);
  // One draw decides among four cases: 80 percent no qualifier, 10 about, 5 before and 5 after.
  uint32_t q = rng.Below(100);
  unsigned qualifier = q < 80   ? Qualifier_None
                       : q < 90 ? Qualifier_About
                       : q < 95 ? Qualifier_Before
                                : Qualifier_After;
  return Date_Of(static_cast<unsigned>(year), month, day, qualifier);
}

struct Places {
  std::vector<std::string> Towns, Counties, States, Countries;
};

std::vector<std::string> Random_Place(Rng& rng, const Places& places) {
  // Towns belong to one county, state and country, so places repeat as in
  // real data.
  uint32_t town = rng.Below(static_cast<uint32_t>(places.Towns.size()));
  // The remainders tie a town to its county, state and country for good. With 700 counties, 120
  // states and 35 countries, town 1234 lies in county 534, state 34 and country 9.
  std::vector<std::string> pieces = {
      places.Towns[town], places.Counties[town % places.Counties.size()],
      places.States[town % places.States.size()], places.Countries[town % places.Countries.size()]};
  if (rng.Chance(200)) pieces.erase(pieces.begin() + 1);  // no county
  // Leaves town and county, or town and state if the county has just been dropped.
  if (rng.Chance(100)) pieces.resize(2);
  return pieces;
}

// Picks a RIN of the list near position, or 0 when the list is empty.
uint16_t Pick_Near(Rng& rng, const std::vector<uint16_t>& rins, uint32_t position) {
  if (rins.empty()) return 0;
  // Signed, because near the start the range goes below zero: position 100 gives -200 to 400, and
  // all below 1 becomes 1.
  int low = static_cast<int>(position) - 300, high = static_cast<int>(position) + 300;
  uint32_t at = static_cast<uint32_t>(std::max(1, rng.Between(low, high)));
  // The list must be in ascending order for this search. It finds the first RIN at or after the
  // drawn number; past the end, the last RIN is taken.
  auto it = std::lower_bound(rins.begin(), rins.end(), at);
  if (it == rins.end()) --it;
  return *it;
}

// Children per family: mostly none or few, up to 8; about 0.95 on average,
// since every individual has at most one parent marriage.
uint32_t Family_Size(Rng& rng) {
  // The nine shares add up to 1000, so a draw always falls into one of them. A draw of 860 loses
  // 620, 150 and 80, which leaves 10; that is below 60, so the family has 3 children.
  static const uint32_t per_mille[] = {620, 150, 80, 60, 40, 20, 15, 8, 7};
  uint32_t draw = rng.Below(1000);
  for (uint32_t k = 0; k < 9; ++k) {
    if (draw < per_mille[k]) return k;
    draw -= per_mille[k];
  }
  return 0;
}

}  // namespace

PafWriter Build_Max_Database(MaxDatabaseFacts* facts) {
  MaxDatabaseFacts local;
  MaxDatabaseFacts& f = facts ? *facts : local;
  // Clears what the caller's facts held before, since the counters below only add.
  f = MaxDatabaseFacts{};
  // The fixed seed makes the build repeatable. Adding, removing or moving a single draw below
  // changes the data generated after it.
  Rng rng(0x57495246u);
  PafWriter w;

  // Shared by all the lists made below, so a given name is never also a surname or a place.
  std::unordered_set<std::string> used;
  std::vector<std::string> male = Words(rng, used, 2600, 1, 3);
  std::vector<std::string> female = Words(rng, used, 2600, 1, 3);
  std::vector<std::string> surnames = Words(rng, used, 9000, 1, 3, Surname_Endings,
                                            sizeof Surname_Endings / sizeof *Surname_Endings);
  Places places;
  places.Towns =
      Words(rng, used, 5000, 1, 3, Town_Endings, sizeof Town_Endings / sizeof *Town_Endings);
  places.Counties = Words(rng, used, 700, 2, 3);
  places.States = Words(rng, used, 120, 2, 4);
  places.Countries = Words(rng, used, 35, 2, 3);
  const std::vector<std::string> titles = {"Jr", "Sr", "III", "Dr", "Rev", "Capt"};
  // Interned up front, so the table holds every token in a fixed order.
  const std::vector<std::string>* lists[] = {
      &male,          &female,           &surnames, &places.Towns, &places.Counties,
      &places.States, &places.Countries, &titles};
  for (const std::vector<std::string>* list : lists)
    for (const std::string& token : *list) w.Name(token);

  // Who is who first; the records follow once every parent MRIN is known.
  std::vector<char> sex(Individuals + 1);
  std::vector<int> birth_year(Individuals + 1);
  std::vector<uint16_t> parent(Individuals + 1, 0);
  std::vector<uint16_t> men, women;
  for (uint32_t r = 1; r <= Individuals; ++r) {
    // Each chance applies to what the one before left over: 2 percent deleted, half a percent of
    // the rest without a sex, the remainder split evenly.
    sex[r] = rng.Chance(20) ? 'D' : rng.Chance(5) ? ' ' : rng.Chance(500) ? 'M' : 'F';
    // RIN 32768 gives 1550 + 210, so 1760, give or take 4 years.
    birth_year[r] =
        First_Year + static_cast<int>(r * uint64_t{Year_Span} / Individuals) + rng.Between(-4, 4);
    // Filled in RIN order, which keeps both lists sorted as Pick_Near needs. Deleted individuals
    // and those without a sex are in neither, so they never become a spouse.
    if (sex[r] == 'M') men.push_back(static_cast<uint16_t>(r));
    if (sex[r] == 'F') women.push_back(static_cast<uint16_t>(r));
  }

  std::vector<PafWriter::Couple> couples(Marriages + 1);
  // Children are handed out from this RIN on, so the individuals before it have no parents.
  uint32_t next_child = Generation_Gap;
  for (uint32_t m = 1; m <= Marriages; ++m) {
    uint32_t position =
        1 + static_cast<uint32_t>(uint64_t{m} * (Individuals - Generation_Gap) / Marriages);
    PafWriter::Couple& c = couples[m];
    c.Husband = rng.Chance(15) ? 0 : Pick_Near(rng, men, position);
    c.Wife = rng.Chance(15) ? 0 : Pick_Near(rng, women, position);
    // The later birth year of the two counts, so that neither spouse marries before the age of 18
    // by birth year. If both are missing, the individual at the position lends a year.
    int year = std::max(c.Husband ? birth_year[c.Husband] : 0, c.Wife ? birth_year[c.Wife] : 0);
    if (year == 0) year = birth_year[position];
    if (!rng.Chance(150)) c.Date = Random_Date(rng, year + rng.Between(18, 35));
    if (!rng.Chance(250)) c.Place = Random_Place(rng, places);
    // Divorce is drawn only for marriages that are not deleted, so no marriage counts as both.
    if (rng.Chance(15)) {
      c.Status = 'D';
      ++f.Deleted_MRINs;
    } else if (rng.Chance(30)) {
      c.Status = 'Y';
      ++f.Divorced_MRINs;
    }

    uint32_t k = Family_Size(rng);
    // Keeps the children at least 3,800 RINs, about 24 years of births, after the position of the
    // couple. next_child never goes back, so no individual gets two parent marriages; RINs it
    // jumps over have no parents.
    next_child = std::max(next_child, position + Generation_Gap - 200);
    // A family that would run past the last RIN gets no children at all, but its marriage stays.
    // From 65530 on, 6 children still fit and 8 do not.
    if (next_child + k - 1 > Individuals) continue;
    for (uint32_t i = 0; i < k; ++i) parent[next_child++] = static_cast<uint16_t>(m);
    f.Children_Linked += k;
    // Takes the first family of 8 in the second half of the MRINs that has both spouses and is
    // neither deleted nor divorced.
    if (k == 8 && f.Large_Family_MRIN == 0 && m > Marriages / 2 && c.Husband && c.Wife &&
        c.Status == 0) {
      f.Large_Family_MRIN = static_cast<uint16_t>(m);
      // next_child already stands behind the family, so its children are the k RINs before it. The
      // first one not deleted is chosen.
      for (uint32_t child = next_child - k; child < next_child; ++child)
        if (sex[child] != 'D') {
          f.Large_Family_Child = static_cast<uint16_t>(child);
          break;
        }
    }
  }

  // The records go to the writer in ascending RIN order, with no number set on them.
  for (uint32_t r = 1; r <= Individuals; ++r) {
    PafWriter::Person p;
    p.Sex = sex[r];
    if (p.Sex == 'D') ++f.Deleted_RINs;
    // Individuals that are deleted or without a sex take their names from the male list.
    const std::vector<std::string>& given = p.Sex == 'F' ? female : male;
    // About 35 percent have one given name, 50 percent two and 15 percent three, as the second
    // chance applies only to the remaining 65 percent.
    uint32_t names = rng.Chance(350) ? 1 : rng.Chance(770) ? 2 : 3;
    for (uint32_t i = 0; i < names; ++i)
      p.Given.push_back(given[rng.Below(static_cast<uint32_t>(given.size()))]);
    p.Surname = surnames[rng.Below(static_cast<uint32_t>(surnames.size()))];
    if (rng.Chance(30)) p.Title = titles[rng.Below(static_cast<uint32_t>(titles.size()))];
    if (!rng.Chance(80)) p.Birth = Random_Date(rng, birth_year[r]);
    if (!rng.Chance(150)) p.Birth_Place = Random_Place(rng, places);
    if (rng.Chance(700)) {
      p.Death = Random_Date(rng, birth_year[r] + rng.Between(0, 95));
      if (rng.Chance(850)) p.Death_Place = Random_Place(rng, places);
    }
    p.Parent_MRIN = parent[r];
    // Remembered here because surnames are drawn only now, after the family was chosen.
    if (r == f.Large_Family_Child) f.Child_Surname = p.Surname;
    if (rng.Chance(250)) {
      p.Note = Note_Text(rng, rng.Between(100, 1150), rng.Chance(30));
      ++f.Note_Count;
    }
    w.Individual(p);
  }
  for (uint32_t m = 1; m <= Marriages; ++m) w.Marriage(couples[m]);

  // Name records are 21 bytes and note blocks 256; the one taken off in each count is the first,
  // which holds no entry.
  f.Token_Count = static_cast<uint32_t>(w.Name_Dat.size() / 21 - 1);
  f.Note_Blocks = static_cast<uint32_t>(w.Notes_Dat.size() / 256 - 1);
  return w;
}

// Each kind gives 95 numbers and 5 second files, 200 names in all. The list starts with RIN18.GIF,
// RIN18.BMP and RIN671.GIF. It depends on no state, so it can be called again later to find the
// same files for deletion.
std::vector<std::string> Max_Photo_Names() {
  std::vector<std::string> names;
  char name[24];
  for (const char* kind : {"RIN", "MRIN"}) {
    for (uint32_t i = 0; i < 95; ++i) {
      // 653 shares no factor with 65535, so the numbers are distinct.
      unsigned n = static_cast<unsigned>((i * 653u + 17u) % 65535u + 1u);
      bool gif = i % 3 != 2;
      std::snprintf(name, sizeof name, "%s%u.%s", kind, n, gif ? "GIF" : "BMP");
      names.push_back(name);
      if (i % 19 == 0) {  // five records with both files
        std::snprintf(name, sizeof name, "%s%u.%s", kind, n, gif ? "BMP" : "GIF");
        names.push_back(name);
      }
    }
  }
  return names;
}

bool Write_Max_Database(const std::string& directory, MaxDatabaseFacts* facts) {
  MaxDatabaseFacts local;
  MaxDatabaseFacts& f = facts ? *facts : local;
  // The facts are filled in by the build, before anything is written.
  if (!Build_Max_Database(&f).Write_To_Directory(directory)) return false;
  std::FILE* out = std::fopen((directory + "/" + Max_Facts_Name).c_str(), "w");
  if (!out) return false;
  // Ten fields in the order Read_Max_Facts expects. The surname can be read back as one word
  // because generated surnames contain no space.
  std::fprintf(out, "%u %u %u %u %u %u %u %u %u %s\n", f.Large_Family_MRIN, f.Large_Family_Child,
               f.Token_Count, f.Note_Count, f.Note_Blocks, f.Deleted_RINs, f.Deleted_MRINs,
               f.Divorced_MRINs, f.Children_Linked, f.Child_Surname.c_str());
  // Buffered output may reach the disk only at the close, so a write error can first show here.
  if (std::fclose(out) != 0) return false;
  for (const std::string& name : Max_Photo_Names()) {
    std::FILE* file = std::fopen((directory + "/" + name).c_str(), "wb");
    if (!file) return false;
    bool ok = std::fputs(
                  name.size() > 3 && name.compare(name.size() - 3, 3, "GIF") == 0 ? "GIF89a" : "BM",
                  file) >= 0;
    // The close comes first in the condition, so the file is closed even when the write failed.
    if (std::fclose(file) != 0 || !ok) return false;
  }
  return true;
}

bool Read_Max_Facts(const std::string& directory, MaxDatabaseFacts& f) {
  std::FILE* in = std::fopen((directory + "/" + Max_Facts_Name).c_str(), "r");
  if (!in) return false;
  // %u stores a full unsigned, so the two 16-bit fields are read into wider variables first.
  unsigned mrin = 0, child = 0;
  char surname[64] = "";
  int got = std::fscanf(in, "%u %u %u %u %u %u %u %u %u %63s", &mrin, &child, &f.Token_Count,
                        &f.Note_Count, &f.Note_Blocks, &f.Deleted_RINs, &f.Deleted_MRINs,
                        &f.Divorced_MRINs, &f.Children_Linked, surname);
  std::fclose(in);
  f.Large_Family_MRIN = static_cast<uint16_t>(mrin);
  f.Large_Family_Child = static_cast<uint16_t>(child);
  f.Child_Surname = surname;
  // On a short or damaged line some fields are already overwritten, so the facts count only when
  // this is true.
  return got == 10;
}

}  // namespace wirlo

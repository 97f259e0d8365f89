/*
 * Chooses how a picture is sent, from a list of environment strings and the terminal's answer to a
 * query. The symbol colours are settled first, then the mode in falling order: the override, the
 * protocol the environment points to, the answer, and last plain symbols. Each step writes the
 * mode only when it succeeds, so the next one can take over. Device_Attributes_Matter runs the
 * same two environment steps, and a change to their order or conditions has to hold for both
 * callers.
 */
#include "photo_viewer/photo_output.h"

#include <chafa.h>

#include <cctype>

#include "platform/ascii_fold.h"

namespace wirlo {

namespace {

// The value of NAME in the environment; null when it is not set.
const std::string* Find(const std::vector<std::string>& environment, const std::string& name) {
  for (const std::string& entry : environment) {
    // The size test keeps the index in range, and the '=' must follow the name directly: for TERM,
    // the entry "TERM_PROGRAM=x" has '_' at index 4 and is passed over.
    if (entry.size() > name.size() && entry[name.size()] == '=' &&
        entry.compare(0, name.size(), name) == 0) {
      return &entry;
    }
  }
  return nullptr;
}

std::string Value(const std::vector<std::string>& environment, const std::string& name) {
  const std::string* entry = Find(environment, name);
  return entry ? entry->substr(name.size() + 1) : std::string();
}

// A variable set to nothing counts as not set, because Value gives "" for both: "TMUX=" does not
// make a multiplexer.
bool Is_Set(const std::vector<std::string>& environment, const std::string& name) {
  return !Value(environment, name).empty();
}

bool Starts_With(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// WIRLO_PHOTO_MODE, when it names a mode.
bool Override(const std::vector<std::string>& environment, PhotoMode& mode) {
  static const struct {
    const char* name;
    PhotoMode mode;
  } Modes[] = {
      {"kitty", Photo_Kitty},
      {"iterm", Photo_Iterm},
      {"sixel", Photo_Sixel},
      {"symbols", Photo_Symbols},
  };
  // Folded to lower case to meet the lower-case table, so "Sixel" matches "sixel". An unset
  // variable gives "", which matches no entry.
  const std::string wanted = Lower_Case(Value(environment, "WIRLO_PHOTO_MODE"));
  for (const auto& m : Modes) {
    if (wanted == m.name) {
      mode = m.mode;
      return true;
    }
  }
  return false;
}

// What chafa's terminal database makes of the environment.
struct Detected {
  bool Kitty = false;
  bool Iterm = false;
  bool Sixel = false;
  bool Direct_Colour = false;
};

Detected Detect(const std::vector<std::string>& environment) {
  std::vector<gchar*> envp;
  // The pointers lead into the caller's strings without copying them, so environment must stay
  // unchanged until the detection is done. The null pushed after them marks the end of the array.
  for (const std::string& entry : environment) envp.push_back(const_cast<gchar*>(entry.c_str()));
  envp.push_back(nullptr);
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), envp.data());
  Detected found;
  found.Kitty = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
  found.Iterm = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE);
  found.Sixel = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS);
  found.Direct_Colour = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FG_DIRECT);
  chafa_term_info_unref(info);
  return found;
}

// Inside tmux or screen the variables of the terminal outside are still
// set, but its pixel protocols do not get through.
bool In_Multiplexer(const std::vector<std::string>& environment) {
  const std::string term = Value(environment, "TERM");
  // TERM is looked at as well because it travels over ssh, while TMUX and STY normally stay behind
  // on the machine where the multiplexer runs.
  return Is_Set(environment, "TMUX") || Is_Set(environment, "STY") || Starts_With(term, "screen") ||
         Starts_With(term, "tmux");
}

// The pixel protocol the environment names, if any.
bool Pixel_Mode_From_Environment(const std::vector<std::string>& environment, PhotoMode& mode) {
  // Must come before the KITTY_WINDOW_ID test, as programs inside tmux inherit that variable from
  // the window outside.
  if (In_Multiplexer(environment)) return false;
  if (Is_Set(environment, "KITTY_WINDOW_ID")) {
    mode = Photo_Kitty;
    return true;
  }
  const Detected found = Detect(environment);
  if (!found.Kitty && !found.Iterm && !found.Sixel) return false;
  // Of several, the first of kitty, iTerm2 and sixels: sixels have only a
  // palette of 256 colours.
  mode = found.Kitty ? Photo_Kitty : found.Iterm ? Photo_Iterm : Photo_Sixel;
  return true;
}

// Feature 4 of a DA1 answer (after the first number, the terminal's class).
bool Lists_Sixels(const std::string& answer) {
  if (!Is_Device_Attributes(answer)) return false;
  // Takes off the leading ESC [ ? and the closing c: of the 11 bytes of "\x1b[?62;4;22c" the 7 of
  // "62;4;22" remain. The search starts at the first semicolon, which skips the class 62, and then
  // finds "4" between the semicolons at 2 and 4.
  const std::string numbers = answer.substr(3, answer.size() - 4);
  size_t at = numbers.find(';');
  while (at != std::string::npos) {
    const size_t next = numbers.find(';', at + 1);
    // Compares the whole number, so 14 or 46 does not pass for 4. For the last number next is
    // npos, which makes substr take the rest.
    if (numbers.substr(at + 1, next == std::string::npos ? next : next - at - 1) == "4") {
      return true;
    }
    at = next;
  }
  return false;
}

SymbolColours Symbol_Colours(const std::vector<std::string>& environment) {
  const std::string colorterm = Value(environment, "COLORTERM");
  if (colorterm == "truecolor" || colorterm == "24bit") return Colours_True_24;
  if (Value(environment, "TERM").find("256color") != std::string::npos ||
      Is_Set(environment, "WT_SESSION") || Detect(environment).Direct_Colour) {
    return Colours_256;
  }
  return Colours_Ansi_16;
}

}  // namespace

bool Is_Device_Attributes(const std::string& bytes) {
  // Five bytes are the least an answer can have, as in "\x1b[?6c"; this also guarantees
  // Lists_Sixels a character between the prefix and the c.
  if (bytes.size() < 5 || bytes.compare(0, 3, "\x1b[?") != 0 || bytes.back() != 'c') return false;
  for (size_t i = 3; i + 1 < bytes.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(bytes[i])) && bytes[i] != ';') return false;
  }
  return true;
}

PhotoOutput Choose_Photo_Output(const std::vector<std::string>& environment,
                                const std::string& device_attributes) {
  PhotoOutput output;
  // Set ahead of the returns below, so that a forced mode carries the colours too.
  output.Colours = Symbol_Colours(environment);
  if (Override(environment, output.Mode)) return output;
  if (Pixel_Mode_From_Environment(environment, output.Mode)) return output;
  output.Mode = Lists_Sixels(device_attributes) ? Photo_Sixel : Photo_Symbols;
  return output;
}

bool Device_Attributes_Matter(const std::vector<std::string>& environment) {
  PhotoMode mode;
  return !Override(environment, mode) && !Pixel_Mode_From_Environment(environment, mode);
}
}  // namespace wirlo

// Turns the bytes a terminal sends into keys: an escape sequence of a cursor
// or function key becomes one key, a UTF-8 character becomes its code page
// 437 byte (characters the code page lacks are dropped), CR, LF and CR LF are
// each one Enter. Pure: the terminal feeds it what read() returned.
// Character_Key is the rule for typed characters, for a console's key events
// too.
#ifndef WIRLO_PLATFORM_KEY_DECODER_H_
#define WIRLO_PLATFORM_KEY_DECODER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wirlo {

// Returned by Next_Key when no whole key is there yet.
constexpr int Key_None = -3;
// Returned, when asked for, for typed input that gives no key: a character
// the code page lacks, a key's escape sequence of no known key.
constexpr int Key_Unmapped = -5;

// The key of a typed character, the same from a terminal's bytes and a
// console's key events: control characters as they come, DEL as Backspace
// (8), LF (Ctrl-Enter) as Enter (13), others as their code page 437 byte;
// -1 for a character the code page lacks or the glyph of a control byte
// (so that typing "←" cannot act as the ESC key).
int Character_Key(uint32_t code_point);

class KeyDecoder {
 public:
  // With unmapped_keys, typed input that gives no key is returned as
  // Key_Unmapped instead of being dropped: for a "press any key" wait.
  explicit KeyDecoder(bool unmapped_keys = false) : unmapped_keys_(unmapped_keys) {}

  void Feed(std::string_view bytes) { pending_.append(bytes.data(), bytes.size()); }

  // The next key from the bytes fed so far, or Key_None when the bytes that
  // are left may still grow into a key. With idle true (no byte came within
  // the escape timeout, or the input ended) nothing more will complete them:
  // a lone ESC is returned as 27 and a cut UTF-8 character is dropped. A
  // terminal's report (a sequence with a private marker, "ESC [ ? ...") is
  // never a key.
  int Next_Key(bool idle);

  // True when bytes wait that Next_Key(false) could not turn into a key.
  bool Has_Pending() const { return start_ < pending_.size(); }

  // Drops every byte fed and not yet decoded (type-ahead).
  void Discard();

 private:
  // Each returns a key, Key_None when more bytes are needed, or Skipped when
  // the bytes were consumed without giving a key.
  int Decode_Escape(bool idle);
  int Decode_Utf8(bool idle);
  void Consume(size_t n);

  std::string pending_;
  size_t start_ = 0;
  bool after_cr_ = false;  // the last key was a CR: a LF right behind it is dropped
  bool unmapped_keys_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_KEY_DECODER_H_

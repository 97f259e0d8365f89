// Turns the bytes a terminal sends into keys: an escape sequence of a cursor
// or function key becomes one key, a UTF-8 character becomes its code page
// 437 byte (characters the code page lacks are dropped), CR, LF and CR LF are
// each one Enter. Pure: the terminal feeds it what read() returned.
#ifndef WIRLO_PLATFORM_KEY_DECODER_H_
#define WIRLO_PLATFORM_KEY_DECODER_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace wirlo {

// Returned by Next_Key when no whole key is there yet.
constexpr int Key_None = -3;

class KeyDecoder {
 public:
  void Feed(std::string_view bytes) { pending_.append(bytes.data(), bytes.size()); }

  // The next key from the bytes fed so far, or Key_None when the bytes that
  // are left may still grow into a key. With idle true (no byte came within
  // the escape timeout, or the input ended) nothing more will complete them:
  // a lone ESC is returned as 27 and a cut UTF-8 character is dropped.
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
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_KEY_DECODER_H_

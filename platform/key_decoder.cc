#include "platform/key_decoder.h"

#include <cstdint>

#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"

namespace wirlo {

namespace {

constexpr int Skipped = -4;
constexpr uint8_t Esc = 0x1B;
// Longer than any key's sequence: a runaway "ESC [" is dropped, not kept.
constexpr size_t Max_Sequence = 32;

// Keys of "ESC [ n ~" by n.
int Tilde_Key(int n) {
  switch (n) {
    case 1:
    case 7:
      return Key_Home;
    case 2:
      return Key_Insert;
    case 3:
      return Key_Delete;
    case 4:
    case 8:
      return Key_Line_End;
    case 5:
      return Key_Page_Up;
    case 6:
      return Key_Page_Down;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return Key_F1 + (n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return Key_F1 + 5 + (n - 17);
    case 23:
      return Key_F11;
    case 24:
      return Key_F12;
    default:
      return Key_Unmapped;
  }
}

// Keys of "ESC [ x" and "ESC O x" by their final letter.
int Letter_Key(char c) {
  switch (c) {
    case 'A':
      return Key_Up;
    case 'B':
      return Key_Down;
    case 'C':
      return Key_Right;
    case 'D':
      return Key_Left;
    case 'H':
      return Key_Home;
    case 'F':
      return Key_Line_End;
    case 'Z':
      return Key_Back_Tab;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return Key_F1 + (c - 'P');
    default:
      return Key_Unmapped;
  }
}

}  // namespace

int Character_Key(uint32_t code_point) {
  if (code_point < 0x80) {
    if (code_point == 0x7F) return 8;  // the Backspace key of most terminals
    if (code_point == '\n') return 13;
    return static_cast<int>(code_point);
  }
  int byte = Unicode_To_Cp437(code_point);
  if (byte < 0x20 || byte == 0x7F) return -1;
  return byte;
}

void KeyDecoder::Consume(size_t n) {
  start_ += n;
  if (start_ >= pending_.size()) {
    pending_.clear();
    start_ = 0;
  }
}

void KeyDecoder::Discard() {
  pending_.clear();
  start_ = 0;
  after_cr_ = false;
}

int KeyDecoder::Next_Key(bool idle) {
  while (Has_Pending()) {
    uint8_t b = static_cast<uint8_t>(pending_[start_]);
    int key;
    if (b == Esc) {
      key = Decode_Escape(idle);
    } else if (b >= 0x80) {
      key = Decode_Utf8(idle);
    } else {
      Consume(1);
      key = b == '\n' && after_cr_ ? Skipped : Character_Key(b);
    }
    if (key == Key_Unmapped && !unmapped_keys_) key = Skipped;
    if (key == Key_None) return Key_None;
    if (key == Skipped) {
      // A dropped LF ends the CR LF pair; other dropped bytes are not keys
      // and leave it alone.
      if (b == '\n') after_cr_ = false;
      continue;
    }
    after_cr_ = (key == 13 && b == '\r');
    return key;
  }
  return Key_None;
}

int KeyDecoder::Decode_Escape(bool idle) {
  size_t avail = pending_.size() - start_;
  const char* p = pending_.data() + start_;
  if (avail == 1) {
    if (!idle) return Key_None;
    Consume(1);
    return 27;
  }
  if (p[1] == 'O') {
    if (avail == 2) {
      if (!idle) return Key_None;
      Consume(1);
      return 27;
    }
    Consume(3);
    return Letter_Key(p[2]);
  }
  if (p[1] != '[') {
    // ESC followed by an ordinary byte: the ESC key, then that byte.
    Consume(1);
    return 27;
  }
  // The Linux console sends F1 to F5 as "ESC [ [ A" to "ESC [ [ E".
  if (avail >= 3 && p[2] == '[') {
    if (avail == 3) {
      if (!idle) return Key_None;
      Consume(1);
      return 27;
    }
    char c = p[3];
    Consume(4);
    return (c >= 'A' && c <= 'E') ? Key_F1 + (c - 'A') : Key_Unmapped;
  }
  // ESC [ parameters (0x30-0x3F) intermediates (0x20-0x2F) final (0x40-0x7E).
  size_t i = 2;
  while (i < avail && i < Max_Sequence && static_cast<uint8_t>(p[i]) >= 0x20 &&
         static_cast<uint8_t>(p[i]) <= 0x3F)
    ++i;
  if (i == Max_Sequence) {
    Consume(i);
    return Skipped;
  }
  if (i == avail) {
    if (!idle) return Key_None;
    // Only part of a sequence came: take the ESC alone, the rest as typed.
    Consume(1);
    return 27;
  }
  char final_byte = p[i];
  if (static_cast<uint8_t>(final_byte) < 0x40 || static_cast<uint8_t>(final_byte) > 0x7E) {
    // Not a sequence after all.
    Consume(1);
    return 27;
  }
  // The first parameter; a modifier after ";" (Ctrl, Shift) is ignored.
  int first = 0;
  for (size_t j = 2; j < i && p[j] >= '0' && p[j] <= '9'; ++j)
    if (first < 1000) first = first * 10 + (p[j] - '0');
  Consume(i + 1);
  int key = final_byte == '~' ? Tilde_Key(first) : Letter_Key(final_byte);
  // A report ("ESC [ ? 62 ; 4 c": a private marker first) is nobody's key.
  if (key == Key_Unmapped && i > 2 && p[2] >= '<' && p[2] <= '?') return Skipped;
  return key;
}

int KeyDecoder::Decode_Utf8(bool idle) {
  Utf8Char c = Read_Utf8(pending_, start_);
  if (c.Cut_Short && !idle) return Key_None;  // the rest may still come
  // A bad sequence goes; the byte that broke it starts afresh.
  Consume(c.Length);
  if (!c.Valid) return Key_Unmapped;
  int key = Character_Key(c.Code_Point);
  return key < 0 ? Key_Unmapped : key;
}

}  // namespace wirlo

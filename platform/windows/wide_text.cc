/*
 * Converts between UTF-8 and UTF-16 and gives some result for malformed input instead of an error.
 * Bytes that form no valid UTF-8 are read as code page 437, and a lone surrogate becomes U+FFFD,
 * so a round trip need not give the same bytes back. A NUL in the UTF-8 text empties the whole
 * result, which callers can take as a refusal.
 */
#include "platform/windows/wide_text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace wirlo {

namespace {

// The code point of the well-formed UTF-8 sequence at text[i], with its
// length; 0 when there is none.
size_t Utf8_Sequence(const std::string& text, size_t i, uint32_t* code_point) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  uint8_t lead = byte(i);
  size_t length;
  uint32_t cp;
  if (lead < 0x80) {
    *code_point = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // Written as a subtraction because i is below the size here, so it cannot wrap.
  if (text.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static const uint32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, surrogates and values past Unicode's end. E0 9F BF, for example,
  // decodes to 0x7FF, below the 0x800 that three bytes must reach.
  if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  *code_point = cp;
  return length;
}

void Append_Utf16(uint32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    // U+1F600 leaves 0xF600 after the subtraction: the upper ten bits, 0x3D, give D83D and the
    // lower ten, 0x200, give DE00.
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

std::u16string Utf8_To_Utf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A Windows call would stop at the NUL and act on a shortened name, so no name is given at
    // all.
    if (text[i] == '\0') return std::u16string();
    uint32_t cp = 0;
    size_t length = Utf8_Sequence(text, i, &cp);
    if (length == 0) {
      cp = Cp437_To_Unicode(static_cast<uint8_t>(text[i]));
      // Just the one byte is used up, so valid UTF-8 right after it is still recognised.
      length = 1;
    }
    Append_Utf16(cp, out);
    i += length;
  }
  return out;
}

std::string Utf16_To_Utf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t unit = text[i];
    uint32_t cp = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      cp = 0xFFFD;
    }
    Append_Utf8(cp, out);
  }
  return out;
}

}  // namespace wirlo

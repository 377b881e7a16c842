/*
 * Converts UTF-16 bytes to UTF-8 one code unit at a time. Units are read in the chosen byte order.
 * A high surrogate followed by a low one is joined into a single code point. Each resulting value
 * is written by AppendUtf8 as one to four bytes.
 */
#include "history/utf16_text.h"

namespace shrink {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The byte count depends on the value's range. For example, U+20AC is at least 0x800 and below
// 0x10000, so it takes three bytes, E2 82 AC. Callers pass nothing above U+10FFFF, which is the
// largest value a surrogate pair yields.
void AppendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Utf16ToUtf8(std::string_view bytes, bool big_endian) {
  const auto unit_at = [bytes, big_endian](std::size_t at) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    // For example, the bytes 3D D8 read little-endian give the unit 0xD83D.
    return static_cast<char32_t>(big_endian ? (first << 8) | second : (second << 8) | first);
  };
  const std::size_t units = bytes.size() / 2;
  std::string text;
  // A draw file is mostly ASCII: one byte a unit.
  text.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = unit_at(2 * i);
    // A pair such as D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unit_at(2 * i + 2))) {
      AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unit_at(2 * i + 2) - 0xDC00));
      // Skips the low unit that has just been consumed.
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(text, kReplacement);
    } else {
      AppendUtf8(text, unit);
    }
  }
  // units rounds down, so the odd trailing byte was never read by unit_at.
  if (bytes.size() % 2 != 0) AppendUtf8(text, kReplacement);
  return text;
}

}  // namespace shrink

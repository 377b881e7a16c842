#include "filters/box_text.h"

namespace shrink {
namespace {

// U+2028 and U+2029 in UTF-8: E2 80 A8 and E2 80 A9.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

// Whether a line break can start with `byte`. A plain test, not a search
// in a set of bytes: it runs on every byte of a million-entry base.
constexpr bool MayStartBreak(char byte) { return byte == '\r' || byte == '\n' || byte == '\xE2'; }

}  // namespace

std::size_t LineBreakLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  switch (text[at]) {
    case '\r':
      return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    case '\n':
      return 1;
    case '\xE2': {
      const std::string_view sequence = text.substr(at, 3);
      return sequence == kLineSeparator || sequence == kParagraphSeparator ? 3 : 0;
    }
    default:
      return 0;
  }
}

ShownSize SizeAsShown(std::string_view text) {
  ShownSize shown;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (const std::size_t length = MayStartBreak(text[at]) ? LineBreakLength(text, at) : 0;
        length > 0) {
      ++shown.characters;
      ++shown.line_breaks;
      at += length;
      continue;
    }
    if ((byte & 0xC0) != 0x80) ++shown.characters;  // not inside a character
    if (byte >= 0xF0) ++shown.characters;           // a surrogate pair
    ++at;
  }
  return shown;
}

std::string AsMultiLineBoxReads(std::string_view text) {
  std::string read;
  read.reserve(text.size());
  // Text up to a break that must change is copied whole, "\r\n" breaks
  // included: a base of a million lines already read is one copy.
  std::size_t start = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = MayStartBreak(text[at]) ? LineBreakLength(text, at) : 0;
    if (length == 0) {
      ++at;
      continue;
    }
    if (text.substr(at, length) != "\r\n") {  // "\r\n" is already as the box reads it
      read.append(text.substr(start, at - start));
      read += "\r\n";
      start = at + length;
    }
    at += length;
  }
  read.append(text.substr(start));
  return read;
}

std::string AsBoxReads(BoxKind kind, std::string_view text) {
  if (IsMultiLine(kind)) return AsMultiLineBoxReads(text);
  return std::string(text);
}

}  // namespace shrink

#include "cli/box_text.h"

#include "filters/box_limits.h"

namespace shrink::cli {

std::string AsMultiLineBoxReads(std::string_view text) {
  // U+2028 and U+2029 in UTF-8: E2 80 A8 and E2 80 A9.
  constexpr std::string_view kLineSeparator = "\xe2\x80\xa8";
  constexpr std::string_view kParagraphSeparator = "\xe2\x80\xa9";
  std::string read;
  read.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      // "\r\n" is one break, and so is a lone "\r".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      read += "\r\n";
    } else if (c == '\n') {
      read += "\r\n";
    } else if (c == '\xe2' &&
               (text.substr(i, 3) == kLineSeparator || text.substr(i, 3) == kParagraphSeparator)) {
      read += "\r\n";
      i += 2;
    } else {
      read += c;
    }
  }
  return read;
}

std::string AsBoxReads(BoxKind kind, std::string_view text) {
  if (IsMultiLine(kind)) return AsMultiLineBoxReads(text);
  return std::string(text);
}

}  // namespace shrink::cli

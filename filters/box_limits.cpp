#include "filters/box_limits.h"

#include <array>

#include "numbers/utf8.h"

namespace shrink {
namespace {

// What a box shows of a well-formed UTF-8 text: its characters as UTF-16
// code units (a character past U+FFFF takes two) and its line breaks. "\r\n"
// is one line break and one character; so is a lone "\r" or "\n", U+2028 and
// U+2029.
struct Shown {
  std::size_t characters = 0;
  std::size_t line_breaks = 0;
};

constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";       // U+2028
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";  // U+2029

Shown AsShown(std::string_view text) {
  Shown shown;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte & 0xC0) == 0x80) continue;  // inside a character
    ++shown.characters;
    if (byte >= 0xF0) ++shown.characters;  // a surrogate pair
    if (byte == '\n') {
      ++shown.line_breaks;
    } else if (byte == '\r') {
      ++shown.line_breaks;
      if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
    } else if (byte == 0xE2 && (text.substr(at, 3) == kLineSeparator ||
                                text.substr(at, 3) == kParagraphSeparator)) {
      ++shown.line_breaks;
    }
  }
  return shown;
}

struct Limits {
  std::string_view box;  // what the user calls such a box
  bool one_line;
  std::size_t characters;
  std::size_t lines;
};

// By BoxKind: digits, bold group, list.
constexpr std::array<Limits, 3> kLimits{{
    {"数字框", true, kDigitBoxCharacterLimit, 1},
    {"胆组框", true, kBoldGroupCharacterLimit, 1},
    {"号码框", false, kListBoxCharacterLimit, kListBoxLineLimit},
}};

}  // namespace

std::string PasteRefusedMessage() {
  return "粘贴的内容过长，没有粘贴。\n每个号码框最多容纳 " +
         std::to_string(kListBoxCharacterLimit) + " 个字符、" + std::to_string(kListBoxLineLimit) +
         " 行。";
}

std::string BoldGroupCutMessage() {
  return "内容过长，超出的部分没有放入。\n每个胆组框最多容纳 " +
         std::to_string(kBoldGroupCharacterLimit) + " 个字符。";
}

std::string BoxRefusal(BoxKind kind, std::string_view text) {
  if (FirstInvalidUtf8(text) != std::string_view::npos) return "不是有效的 UTF-8 文本";
  const Limits& limits = kLimits[static_cast<std::size_t>(kind)];
  const Shown shown = AsShown(text);
  const std::string box(limits.box);
  if (limits.one_line && shown.line_breaks > 0) return box + "只能有一行，不能换行";
  if (shown.characters > limits.characters) {
    return box + "最多容纳 " + std::to_string(limits.characters) + " 个字符，这里有 " +
           std::to_string(shown.characters) + " 个";
  }
  if (shown.line_breaks + 1 > limits.lines) {
    return box + "最多容纳 " + std::to_string(limits.lines) + " 行，这里有 " +
           std::to_string(shown.line_breaks + 1) + " 行";
  }
  return {};
}

}  // namespace shrink

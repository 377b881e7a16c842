#include "analysis/member_check.h"

#include <optional>
#include <vector>

#include "numbers/member_places.h"

namespace shrink {
namespace {

// The spaces a typed member may have around it: what an input method or a
// copied text brings along (ASCII blanks, no-break, ideographic and the other
// Unicode spaces).
constexpr std::string_view kSpaces[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// The length of the space `text` starts (at_end: ends) with, or 0.
std::size_t SpaceAt(std::string_view text, bool at_end) {
  for (const std::string_view space : kSpaces) {
    if (at_end ? text.ends_with(space) : text.starts_with(space)) return space.size();
  }
  return 0;
}

std::string_view Trimmed(std::string_view text) {
  while (const std::size_t space = SpaceAt(text, false)) text.remove_prefix(space);
  while (const std::size_t space = SpaceAt(text, true)) text.remove_suffix(space);
  return text;
}

// The digits of `text` in ASCII, a full-width digit (U+FF10-FF19) read as
// the digit it shows; nothing when any other character is in it.
std::optional<std::string> AsciiDigits(std::string_view text) {
  constexpr std::string_view kFullWidthZero = "\uFF10";
  std::string digits;
  while (!text.empty()) {
    if (text.front() >= '0' && text.front() <= '9') {
      digits += text.front();
      text.remove_prefix(1);
      continue;
    }
    // The ten full-width digits differ in their last byte only.
    if (text.size() < kFullWidthZero.size() || !text.starts_with(kFullWidthZero.substr(0, 2))) {
      return std::nullopt;
    }
    const int digit =
        static_cast<unsigned char>(text[2]) - static_cast<unsigned char>(kFullWidthZero[2]);
    if (digit < 0 || digit > 9) return std::nullopt;
    digits += static_cast<char>('0' + digit);
    text.remove_prefix(kFullWidthZero.size());
  }
  return digits;
}

std::string_view ExampleMember(int width) { return std::string_view("123").substr(0, width); }

}  // namespace

std::string CheckAnswer(std::string_view typed, const FailMasks& masks,
                        std::span<const FilledCondition> conditions) {
  const std::string_view member_text = Trimmed(typed);
  if (member_text.empty()) return {};
  const std::optional<std::string> digits = AsciiDigits(member_text);
  const std::optional<int> member =
      digits ? MemberValue(*digits, masks.width) : std::optional<int>();
  if (!member) {
    return "请输入" + std::to_string(masks.width) + "位数字，" + CheckPlaceholder(masks.width);
  }
  const std::vector<std::string_view> failed = FailedKeys(masks, conditions, *member);
  if (failed.empty()) return *digits + "：全部通过";
  std::string answer = *digits + "：错" + std::to_string(failed.size()) + "个 — ";
  for (std::size_t i = 0; i < failed.size(); ++i) {
    if (i > 0) answer += "、";
    answer += failed[i];
  }
  return answer;
}

std::string CheckPlaceholder(int width) { return "如 " + std::string(ExampleMember(width)); }

}  // namespace shrink

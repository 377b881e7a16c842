/*
 * Checks a condition text against the limits of its box kind and words the messages the user sees;
 * one table by BoxKind holds each kind's name, whether it is one line, and its character and line
 * caps.
 */
#include "filters/box_limits.h"

#include <array>

#include "filters/box_text.h"
#include "filters/step_families.h"
#include "numbers/utf8.h"

namespace shrink {
namespace {

// One row per BoxKind; a one-line kind has a line cap of 1.
struct Limits {
  std::string_view box;  // what the user calls such a box
  bool one_line;
  std::size_t characters;
  std::size_t lines;
};

// By BoxKind: digits, bold group, list, value set.
constexpr std::array<Limits, 4> kLimits{{
    {"数字框", true, kDigitBoxCharacterLimit, 1},
    {"胆组框", true, kBoldGroupCharacterLimit, 1},
    {"号码框", false, kListBoxCharacterLimit, kListBoxLineLimit},
    {"更多条件", false, kValueSetCharacterLimit, kValueSetLineLimit},
}};

}  // namespace

std::size_t BoxByteLimit(BoxKind kind) {
  // Indexed by the enum's value, so the table rows must stay in BoxKind's order.
  return Utf8ByteLimit(kLimits[static_cast<std::size_t>(kind)].characters);
}

std::string_view BoxWords(BoxKind kind) { return kLimits[static_cast<std::size_t>(kind)].box; }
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
  // Validity comes first, since SizeAsShown counts only well-formed UTF-8.
  if (FirstInvalidUtf8(text) != std::string_view::npos) return "不是有效的 UTF-8 文本";
  const Limits& limits = kLimits[static_cast<std::size_t>(kind)];
  const ShownSize shown = SizeAsShown(text);
  const std::string box(limits.box);
  // A line break in a one-line box is reported before any length, even when the text is also too
  // long.
  if (limits.one_line && shown.line_breaks > 0) return box + "只能有一行，不能换行";
  if (shown.characters > limits.characters) {
    return box + "最多容纳 " + std::to_string(limits.characters) + " 个字符，这里有 " +
           std::to_string(shown.characters) + " 个";
  }
  // Lines are breaks plus one: "a\r\nb\nc" has two breaks, so three lines; an empty text counts as
  // one.
  if (shown.line_breaks + 1 > limits.lines) {
    return box + "最多容纳 " + std::to_string(limits.lines) + " 行，这里有 " +
           std::to_string(shown.line_breaks + 1) + " 行";
  }
  return {};
}

std::string StepRefusal(const PipelineStep& step, std::string_view text) {
  if (std::string refusal = BoxRefusal(step.kind, text); !refusal.empty()) return refusal;
  if (step.kind != BoxKind::kValueSet) return {};
  // Every value-set step is built from its family's row (value_set_steps.h).
  return ValueSetRefusal(*FindValueSetFamily(step.box), text);
}

}  // namespace shrink

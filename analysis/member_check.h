// 查号 of 条件统计与容错: which filled conditions a member the user types
// fails, worded as every window shows it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

namespace shrink {

// The answer to `typed`, a member of the full set of masks.width digits
// (full-width digits and spaces around them are taken too):
// "123：错2个 — 定胆码、胆组②" or "123：全部通过". Anything else gets a short
// hint of what to type ("请输入3位数字，如 123"); a text of spaces only gets
// the empty answer.
[[nodiscard]] std::string CheckAnswer(std::string_view typed, const FailMasks& masks,
                                      std::span<const FilledCondition> conditions);

// What the empty box shows of the members it takes: "如 123" or "如 12".
[[nodiscard]] std::string CheckPlaceholder(int width);

}  // namespace shrink

// The texts the windows show beside a result, written out here from what
// the user is promised rather than taken from the windows' own code: a
// count label, a condition box's counts after a run, the answer of 查号.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "analysis/condition_analysis.h"

namespace shrink::monkey {

// `prefix` ("计" or "计："), the count of the list, "注".
[[nodiscard]] QString ExpectedCountLabel(const char* prefix, const std::string& list);

// "单独排除 N 注 · 顺序排除 M 注 · 唯一排除 K 注".
[[nodiscard]] QString ExpectedCountsTip(const ConditionCounts& counts);

// 查号 of `member` as typed ("123"), given the keys it fails in run order:
// "123：错2个 — 定胆码、胆组②", or "123：全部通过".
[[nodiscard]] QString ExpectedCheckAnswer(const QString& member,
                                          std::span<const std::string_view> failed);

}  // namespace shrink::monkey
